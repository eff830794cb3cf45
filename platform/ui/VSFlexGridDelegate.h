#pragma once
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

class VSFlexGrid;

// Draws the grid's cells and runs its in-cell editor: the editor's keys go to the
// grid's edit events first, and a validation that cancels keeps the editor open.
class VSFlexGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit VSFlexGridDelegate(VSFlexGrid* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    QLineEdit* editor() const { return m_editor; }

    // The character a rule is made of ("=" of "=====", spaces aside); none for any other text.
    static QChar RuleCharacter(const QString& text);

    // The look a cell is drawn with (its text, font and rectangle), from the option the view
    // gives: a text wider than its cell is drawn in a smaller face, a half point at a time
    // down to SmallestPointSize (about the smallest a person reads at arm's length), so that a
    // figure is shown whole; past that the column must make room (fitSpareWidth).
    void CellStyle(QStyleOptionViewItem* option, const QModelIndex& index) const
    {
        initStyleOption(option, index);
    }
    static constexpr double SmallestPointSize = 7.0;
    // The width a cell's margins take from its text.
    static int TextMargin(const QWidget* widget);
    // A name (begins with a letter, has a blank): the kind of text ShrinkToFit puts on two lines.
    static bool IsName(const QString& text);
    // The width a name takes on two lines broken at its best blank (the widest line); any other
    // text's whole width.
    static int NameInTwoLinesWidth(const QFontMetrics& metrics, const QString& text);
    // The height a cell needs for the style to draw two lines of the face in it (it cuts the
    // first with dots and leaves the second out in a lower one).
    static int TwoLinesHeight(const QFontMetrics& metrics);

    // The outline column draws the tree (indent and the node's button) before the text.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    // A text wider than the option's cell: the option's font made smaller until it fits.
    static void ShrinkToFit(QStyleOptionViewItem* option);
    // Whether the grid shows its selection now (HighLight, and for "with focus" the focus).
    bool SelectionShown() const;
    VSFlexGrid* m_grid;
    mutable QPointer<QLineEdit> m_editor;
    mutable int m_editRow = -1;
    mutable int m_editCol = -1;
    mutable bool m_validated = false;
};
