// The voucher printer's designed formats: the sections of a DocFormat row written through the
// template language and the voucher field tags.
#include "clsPrintVoucher.h"

#include "clsConfigDocDesignInv.h"
#include "clsDataManager.h"
#include "clsDocTemplate.h"
#include "clsError.h"
#include "modRights.h"
#include "clsInvoiceFormatPrint.h"
#include "clsMaster.h"
#include "clsPrintFile.h"
#include "clsString.h"
#include "modCommon.h"
#include "modPrintFileToPrinter.h"

#include <cmath>

namespace {

// Numbers as the tags take them: plain, no grouping, no trailing zeros.
QString VfNumber(double value)
{
    // Adding 0.0 turns a negative zero into a plain zero, so no "-0" can print. Fifteen
    // significant digits hide binary noise: 0.1 + 0.2 gives "0.3" and 1250.50 gives "1250.5".
    return QString::number(value + 0.0, 'g', 15);
}

QString VfDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The words are made from the text VfNumber gives, not from the raw double, so the amount in words
// and the amount in figures rest on the same rounding.
QString VfWords(double value)
{
    return DataManager().String1().Number2Words(VfNumber(value), QStringLiteral("Paisa"));
}

// The tag is passed as its opening text without the closing bracket. Callers pass an empty value
// too, instead of skipping the call, so that a tag without data does not stay in the printed line.
void VfPut(const char* tag, QString& text, const QString& value)
{
    clsInvoiceFormatPrint::Put(QString::fromLatin1(tag), text, value);
}

// A replacer that fails prints its section as one empty line; the run goes on.
template <typename Fill>
QString VfGuarded(const char* procedure, Fill fill)
{
    // Everything thrown is caught here, so one failing lookup costs one section and not the whole
    // print. Work that must happen even after a failure has to stand outside the guarded function,
    // as the page count of the footer does.
    try {
        return fill();
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("clsPrintVoucher"), QString::fromLatin1(procedure));
    }
    return QString();
}

} // namespace

// Fills the tags that the sections share. The narration members are set from the first row of each
// voucher and the terms come from the loaded configuration, so both must be in place before a
// section is filled.
QString clsPrintVoucher::NarrationFields(QString text) const
{
    VfPut("<VOUCHER_NARRATION_LINE1", text, m_narration1);
    VfPut("<VOUCHER_NARRATION_LINE2", text, m_narration2);
    VfPut("<VOUCHER_TERMS_1", text, m_config.Terms1());
    VfPut("<VOUCHER_TERMS_2", text, m_config.Terms2());
    return text;
}

// Used for the footer and for the carried and brought totals. m_currentPage counts within one
// voucher, since the print loop sets it back to 1 for each.
QString clsPrintVoucher::PageFields(QString text) const
{
    if (text.contains(QLatin1String("<PAGE_"))) {
        VfPut("<PAGE_CURRENT", text, QString::number(m_currentPage));
        VfPut("<PAGE_NEXT", text, QString::number(m_currentPage + 1));
    }
    return text;
}

QString clsPrintVoucher::ReplaceDataField_Headder(QString text, const Row& row) const
{
    return VfGuarded("ReplaceDataField_Headder", [&] {
        if (text.contains(QLatin1String("<COMPANY_")))
            text = clsInvoiceFormatPrint::CompanyFields(text);
        // The series name needs a lookup of its own, so it is fetched only when the design asks
        // for it. A missing or null name prints as blank.
        if (text.contains(QLatin1String("<VOUCHER_SERIES_NAME"))) {
            const QVariant name = MasterObject().GetCustomFieldValue(
                QStringLiteral("Master"), QStringLiteral("Name"), clsMaster::Conditions{{QStringLiteral("Code"), row.seriesCode}});
            VfPut("<VOUCHER_SERIES_NAME", text, name.isValid() && !name.isNull() ? name.toString() : QString());
        }
        VfPut("<VOUCHER_NUMBER", text, row.vchNo);
        VfPut("<VOUCHER_DATE", text, VfDate(row.vchDate));
        VfPut("<REF_NUMBER", text, row.refNo);
        VfPut("<REF_DATE", text, VfDate(row.refDate));
        // Accounting vouchers have no cancelled state: the mark is blank on every one of them.
        VfPut("<CANCEL_CANCELLED", text, QString());
        return NarrationFields(text);
    });
}

QString clsPrintVoucher::ReplaceDataField_SubTotal(QString text) const
{
    return VfGuarded("ReplaceDataField_SubTotal", [&] {
        if (text.contains(QLatin1String("<COMPANY_")))
            text = clsInvoiceFormatPrint::CompanyFields(text);
        // The _WORDS tags are filled before the figures because the shorter openings also match
        // them: "<VOUCHER_TOTAL_DEBIT" is the start of "<VOUCHER_TOTAL_DEBIT_WORDS". Keep the
        // longer name first when adding tags.
        VfPut("<ACCOUNT_TOTAL_COUNT_WORDS", text, DataManager().String1().Number2Words(m_accountCount, QString()));
        VfPut("<VOUCHER_TOTAL_DEBIT_WORDS", text, VfWords(m_totalDebit));
        VfPut("<VOUCHER_TOTAL_CREDIT_WORDS", text, VfWords(m_totalCredit));
        VfPut("<ACCOUNT_TOTAL_COUNT", text, QString::number(m_accountCount));
        VfPut("<VOUCHER_TOTAL_DEBIT", text, VfNumber(m_totalDebit));
        VfPut("<VOUCHER_TOTAL_CREDIT", text, VfNumber(m_totalCredit));
        return NarrationFields(text);
    });
}

// Takes the subtotal tags as well as the page tags. Filling a footer is what ends a page, so this
// replacer changes state and must be called once for each footer written.
QString clsPrintVoucher::ReplaceDataField_Footer(QString text)
{
    const QString filled = VfGuarded("ReplaceDataField_Footer", [&] { return PageFields(ReplaceDataField_SubTotal(text)); });
    // Counted after the fill and outside the guard: the first footer shows page 1 and next page 2,
    // the following one 2 and 3, and a footer that failed still moves the count on.
    ++m_currentPage;
    return filled;
}

// Serves both the carried-over and the brought-forward section. No row is added between the two,
// so they show the same totals, but the footer written between them moves the page number on.
QString clsPrintVoucher::ReplaceDataField_Totals(QString text) const
{
    return VfGuarded("ReplaceDataField_TotalCO", [&] {
        VfPut("<VOUCHER_TOTAL_DEBIT", text, VfNumber(m_totalDebit));
        VfPut("<VOUCHER_TOTAL_CREDIT", text, VfNumber(m_totalCredit));
        return PageFields(NarrationFields(text));
    });
}

// The Master table is keyed by Code and the other tables by MasterCode, so the key column follows
// from the table name. No row or a null value gives an empty string.
QString clsPrintVoucher::PartyValue(qint64 party, const QString& table, const QString& column) const
{
    const QString key = table == QLatin1String("Master") ? QStringLiteral("Code") : QStringLiteral("MasterCode");
    const QVariant value = MasterObject().GetCustomFieldValue(table, column, clsMaster::Conditions{{key, party}});
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

// row null: a blank filler line, every known tag as blanks of its width.
QString clsPrintVoucher::ReplaceDataField_AccountDetail(QString text, const Row* row) const
{
    return VfGuarded("ReplaceDataField_AccountDetail", [&] {
        // A line without party tags makes no lookups. The test is for the whole group, so a single
        // party tag is enough to let these calls reach PartyValue; a filler line passes blanks
        // without any lookup.
        const auto party = [&](const char* tag, const char* table, const char* column) {
            if (!text.contains(QLatin1String("<PARTY_")))
                return;
            VfPut(tag, text,
                  row ? PartyValue(row->masterCode, QString::fromLatin1(table), QString::fromLatin1(column)) : QString());
        };
        party("<PARTY_NAME", "Master", "Name");
        party("<PARTY_PRINT_NAME", "Master", "PrintName");
        if (text.contains(QLatin1String("<PARTY_ADDRESS_"))) {
            party("<PARTY_ADDRESS_LINE_1", "MasterAddressInfo", "S21");
            party("<PARTY_ADDRESS_LINE_2", "MasterAddressInfo", "S22");
            party("<PARTY_ADDRESS_LINE_3", "MasterAddressInfo", "S23");
            party("<PARTY_ADDRESS_LINE_4", "MasterAddressInfo", "S24");
        }
        party("<PARTY_TELEPHONE", "MasterAddressInfo", "S11");
        party("<PARTY_FAX", "MasterAddressInfo", "S12");
        party("<PARTY_EMAIL", "MasterAddressInfo", "S13");
        party("<PARTY_TIN", "MasterAddressInfo", "S3");
        party("<PARTY_CST", "MasterAddressInfo", "S2");
        // This tag joins two columns, S5 and then S1, with nothing between them, so it cannot go
        // through the one-column helper above.
        if (text.contains(QLatin1String("<PARTY_LST")))
            VfPut("<PARTY_LST", text,
                  row ? PartyValue(row->masterCode, QStringLiteral("MasterAddressInfo"), QStringLiteral("S5"))
                            + PartyValue(row->masterCode, QStringLiteral("MasterAddressInfo"), QStringLiteral("S1"))
                      : QString());
        VfPut("<VOUCHER_NUMBER", text, row ? row->vchNo : QString());
        VfPut("<VOUCHER_DATE", text, row ? VfDate(row->vchDate) : QString());
        VfPut("<REF_NUMBER", text, row ? row->refNo : QString());
        VfPut("<REF_DATE", text, row ? VfDate(row->refDate) : QString());
        VfPut("<VOUCHER_SERIAL", text, row ? QString::number(row->srNumber) : QString());
        const double value = row ? row->value1 : 0;
        // A negative amount is a debit and any other a credit: -1250.5 prints DR, DEBIT and BY
        // with 1250.5 in the debit column, while the credit column stays blank.
        const bool debit = value < 0;
        // Zero is judged after rounding to two decimals, so 0.004 leaves both amount columns
        // blank. The DR/CR tags look at the sign alone, and a row of exactly 0 is marked CR.
        const bool zero = !row || std::round(value * 100) == 0;
        VfPut("<AMOUNT_TAG_DR_CR", text, !row ? QString() : debit ? QStringLiteral("DR") : QStringLiteral("CR"));
        VfPut("<AMOUNT_TAG_DEBIT_CREDIT", text, !row ? QString() : debit ? QStringLiteral("DEBIT") : QStringLiteral("CREDIT"));
        VfPut("<AMOUNT_TAG_BY_TO", text, !row ? QString() : debit ? QStringLiteral("BY") : QStringLiteral("TO"));
        VfPut("<VOUCHER_AMOUNT_DEBIT", text, !zero && debit ? VfNumber(-value) : QString());
        VfPut("<VOUCHER_AMOUNT_CREDIT", text, !zero && !debit ? VfNumber(value) : QString());
        VfPut("<VOUCHER_AMOUNT_WORDS_DEBIT", text, !zero && debit ? VfWords(-value) : QString());
        VfPut("<VOUCHER_AMOUNT_WORDS_CREDIT", text, !zero && !debit ? VfWords(value) : QString());
        if (row) {
            text = NarrationFields(text);
        } else {
            // NarrationFields would put the voucher's narration and terms on every filler line, so
            // their tags are blanked one by one instead.
            for (const char* tag : {"<VOUCHER_NARRATION_LINE1", "<VOUCHER_NARRATION_LINE2", "<VOUCHER_TERMS_1", "<VOUCHER_TERMS_2"})
                VfPut(tag, text, QString());
        }
        // Must come after the LINE1 and LINE2 tags are gone, because "<VOUCHER_NARRATION" is also
        // the beginning of their names.
        VfPut("<VOUCHER_NARRATION", text, row ? row->shortNarr : QString());
        return text;
    });
}

bool clsPrintVoucher::PrintVoucherByFormat(long vchType, long formatCode)
{
    if (formatCode == 0 || !modRights::VoucherAllowed(int(vchType), modRights::Action::Print))
        return false;
    try {
        m_config.setConfigCode(clsConfigPrintVoucher::VoucherConfigCode);
        m_config.setVchType(vchType);
        // The configuration code and voucher type are the key of the record and must be set before
        // it is loaded. The terms lines printed by NarrationFields come from it.
        m_config.Load1();
        if (!Select(vchType, Layout::Standard))
            return false;
        clsConfigDocDesignInv format;
        format.setCode(formatCode);
        // The design is read before the print file is opened, so a format that cannot be loaded
        // leaves the file alone. The selected rows are dropped on this way out as on the others.
        if (!format.Load1()) {
            m_rows.clear();
            return false;
        }
        // The sections of a voucher format under their voucher names.
        const QString headder = format.Headder(), accountDetail = format.ItemDetail(), subTotal = format.SubTotal(),
                      footer = format.Footer(), totalCO = format.TotalCO(), totalBF = format.TotalBF(),
                      entryLine1 = format.ItemDetail1(), entryLine2 = format.ItemDetail2();
        // The length of the entry area in lines. With 0 there are neither page breaks within a
        // voucher nor filler lines.
        const int accountLines = int(format.TotalDetailLines());
        const bool accountSupress = format.MergeWithItems();
        // The height of the ordinary detail section is counted for each entry, also where one of
        // the two special entry sections is printed in its place.
        const int detailHeight = clsDocTemplate::LineCount(accountDetail);
        clsDocTemplate tags(QStringLiteral("clsPrintVoucher"));
        clsPrintFile file(FileName());
        if (!file.Open()) {
            m_rows.clear();
            return false;
        }
        m_currentPage = 0;
        // Each pass prints one voucher, taken as a run of neighbouring rows with the same vchCode,
        // so the rows of a voucher must stand together in m_rows. The inner loop takes at least
        // the head row, which keeps this loop moving.
        for (size_t first = 0; first < m_rows.size();) {
            const Row& head = m_rows[first];
            const clsDocTemplate::EntryData entry{head.createdBy, head.creationTime, QDateTime()};
            // Printer codes are replaced in the design text before the field values go in, so a
            // party name or narration that happens to look like a code is printed as it is.
            const auto prepared = [&](const QString& section) { return tags.ReplacePrinterCode(section, entry); };
            m_narration1 = head.narration1;
            m_narration2 = head.narration2;
            m_accountCount = 0;
            m_totalDebit = 0;
            m_totalCredit = 0;
            m_currentPage = 1;
            QString headingText;
            if (!headder.isEmpty()) {
                // Filled once for each voucher; the same text is written again at the top of its
                // further pages.
                headingText = ReplaceDataField_Headder(prepared(headder), head);
                file.WriteLine(headingText);
            }
            // The heading is not counted: m_currentLine measures the entry area alone.
            m_currentLine = 0;
            size_t i = first;
            for (; i < m_rows.size() && m_rows[i].vchCode == head.vchCode; ++i) {
                const Row& row = m_rows[i];
                // Tested before the row is written, so a voucher that exactly fills the page gets
                // no empty further page. With 10 lines and one-line entries, the eleventh row
                // causes the break.
                if (accountLines != 0 && m_currentLine >= accountLines) {
                    if (!totalCO.isEmpty()) {
                        file.WriteLine(ReplaceDataField_Totals(prepared(totalCO)));
                        m_currentLine += clsDocTemplate::LineCount(totalCO);
                    }
                    if (!footer.isEmpty())
                        file.WriteLine(ReplaceDataField_Footer(prepared(footer)));
                    if (!headingText.isEmpty())
                        file.WriteLine(headingText);
                    m_currentLine = 0;
                    if (!totalBF.isEmpty()) {
                        file.WriteLine(ReplaceDataField_Totals(prepared(totalBF)));
                        // Brought-forward lines take room in the entry area, so the count of the
                        // new page starts from their height and not from 0.
                        m_currentLine = clsDocTemplate::LineCount(totalBF);
                    }
                }
                m_currentLine += detailHeight;
                // The count already includes this entry. With a detail height of 2, a count of 2
                // picks entryLine1 and 4 picks entryLine2; a blank special section falls back to
                // the ordinary one.
                const QString& section = m_currentLine == detailHeight && !entryLine1.trimmed().isEmpty()       ? entryLine1
                                         : m_currentLine == 2 * detailHeight && !entryLine2.trimmed().isEmpty() ? entryLine2
                                                                                                                 : accountDetail;
                file.WriteLine(ReplaceDataField_AccountDetail(prepared(section), &row));
                // The count and totals grow after the row is written, so a break before the next
                // row carries exactly the rows already on paper. Rows of -500, 300 and 200 end
                // with 500 on both sides.
                ++m_accountCount;
                if (row.value1 < 0)
                    m_totalDebit += -row.value1;
                else
                    m_totalCredit += row.value1;
            }
            // Blank entries fill the rest of the area so that the subtotal and footer keep their
            // place on the form: 4 lines used of 10 give 6 one-line fillers.
            if (!accountSupress && accountLines != 0)
                for (; m_currentLine < accountLines; m_currentLine += detailHeight)
                    file.WriteLine(ReplaceDataField_AccountDetail(prepared(accountDetail), nullptr));
            if (!subTotal.isEmpty()) {
                file.WriteLine(ReplaceDataField_SubTotal(prepared(subTotal)));
                m_currentLine += clsDocTemplate::LineCount(subTotal);
            }
            if (!footer.isEmpty())
                file.WriteLine(ReplaceDataField_Footer(prepared(footer)));
            first = i;
        }
        m_rows.clear();
        // A file that could not be completed returns here, before anything is sent to the printer.
        if (!file.Close())
            return false;
        if (!m_view)
            modRegister::PrintFileToPrinter(FileName(), 1);
        return true;
    } catch (...) {
        // The rows are members, so they are cleared here too; a failed run leaves none behind.
        m_rows.clear();
        DataManager().Error().ErrorHandler(QStringLiteral("clsPrintVoucher"), QStringLiteral("PrintVoucherByFormat"));
    }
    return false;
}
