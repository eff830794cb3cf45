#include "frmDisplayAccountBooks.h"

#include "VSFlexGrid.h"
#include "clsAccBooksPrintCommand.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// The label shown above the grid while several rows can be selected.
QLabel* SelectLabel(frmDisplayAccountBooks& window)
{
    auto* label = window.findChild<QLabel*>(QStringLiteral("lblSelect"), Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(QStringLiteral("Multi Record Selection"), &window);
        label->setObjectName(QStringLiteral("lblSelect"));
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        label->adjustSize();
        const QWidget* grid = window.Grid();
        label->move(grid->x() + grid->width() - label->width(), qMax(0, grid->y() - label->height()));
        label->hide();
    }
    return label;
}

} // namespace

bool frmDisplayAccountBooks::ListKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Escape && shift != Qt::NoModifier) {
        close();
        return true;
    }
    if (shift == Qt::ControlModifier && key == Qt::Key_S) {
        clsAccBooksPrintCommand::SwitchSelection(*Grid(), SelectLabel(*this));
        return true;
    }
    if (shift != Qt::AltModifier || (key != Qt::Key_V && key != Qt::Key_P))
        return false;
    clsAccBooksPrintCommand::Book book;
    book.FormType = FormType();
    book.AccountName = AccountName();
    book.Options = Options();
    book.GroupString = GroupString();
    book.StartingDate = StartingDate();
    book.EndingDate = EndingDate();
    book.OpeningBalance = OpeningBalance();
    book.DisplayFormat = DisplayFormat();
    book.Grid = Grid();
    book.Caption = Label(0)->text();
    clsAccBooksPrintCommand command(this);
    if (key == Qt::Key_V)
        command.Preview(book);
    else
        command.Print(book);
    return true;
}
