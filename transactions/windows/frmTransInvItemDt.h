#pragma once
#include "frmTransEntryDialog.h"

// "Item Description": the company's own descriptive fields of one invoice line, caption and
// text in pairs (lblLabel i, txtSmartText i, i = 0 to 9, field i being the line's optional
// field i + 1). The owner copies the line's texts in before showing it and takes all ten back
// afterwards, however the dialog was left. No checks; F10 and other keys are the fields'.
class frmTransInvItemDt : public frmTransEntryDialog
{
    Q_OBJECT
public:
    static constexpr int Fields = 10;

    explicit frmTransInvItemDt(QWidget* parent = nullptr);

    // Shows the first count pairs with the captions given (the rest hidden) and ends the
    // dialog below the last one shown.
    void LayoutFor(int count, const QStringList& captions);
    QStringList Texts() const { return FieldTexts(Fields); }
    void setTexts(const QStringList& texts) { setFieldTexts(texts, Fields); }

protected:
    QWidget* FirstField() const override;

private:
    static int FieldTop(int index);
};
