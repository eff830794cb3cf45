#pragma once
#include "WindowsOpened.h"

#include <QString>
#include <algorithm>
#include <initializer_list>
#include <gtest/gtest.h>
#include <vector>

// The program's entry window of every voucher type that has one: what a window that opens any
// voucher by its type (the voucher chooser, the voucher list) opens it in.
struct VoucherTypeWindow
{
    int type;
    const char* window; // nullptr: nothing opens
};

inline std::vector<VoucherTypeWindow> EveryVoucherTypeWindow()
{
    return {
        {2, "frmTransInvAdd"},      {3, "frmTransInvAdd"},      {4, "frmTransInvAdd"},
        {5, "frmTransInvAdd"},      {6, "frmTransProduction"},  {9, "frmTransInvAdd"},
        {10, "frmTransInvAdd"},     {11, "frmTransInvAdd"},     {12, "frmTransInvAdd"},
        {13, "frmTransInvAdd"},     {14, "frmTransVoucherAdd"}, {15, "frmTransVoucherAdd"},
        {16, "frmTransVoucherAdd"}, {17, "frmTransVoucherAdd"}, {18, "frmTransVoucherAdd"},
        {19, "frmTransVoucherAdd"}, {21, "frmTransFormsAdd"},   {22, "frmTransFormsAdd"},
        {27, "frmTransVoucherAdd"}, {28, "frmTransVoucherAdd"}, {29, "frmTransVoucherAdd"},
        {30, "frmTransVoucherAdd"}, {31, "frmTransInvAdd"},     {32, "frmTransInvAdd"},
        {33, "frmTransInvAdd"},     {34, "frmTransCarrier"},
    };
}

// The same for a window that opens fewer: the types left out are not tried, and the types
// that open nothing there are tried as opening nothing.
inline std::vector<VoucherTypeWindow> VoucherTypeWindowsBut(std::initializer_list<int> leftOut,
                                                            std::initializer_list<int> openingNothing)
{
    std::vector<VoucherTypeWindow> cases;
    for (VoucherTypeWindow c : EveryVoucherTypeWindow()) {
        if (std::find(leftOut.begin(), leftOut.end(), c.type) != leftOut.end())
            continue;
        if (std::find(openingNothing.begin(), openingNothing.end(), c.type) != openingNothing.end())
            c.window = nullptr;
        cases.push_back(c);
    }
    return cases;
}

// The window that opened is the case's, on the stored voucher of the case's type.
inline void ExpectOpenedOn(const WindowsOpened::Opened& shown, const VoucherTypeWindow& expected, qint32 code)
{
    EXPECT_EQ(shown.name, QString::fromLatin1(expected.window));
    EXPECT_EQ(shown.properties.value("FormType").toInt(), expected.type);
    EXPECT_EQ(shown.properties.value("InvoiceCode").toInt(), code);
}
