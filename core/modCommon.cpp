/*
 * Holds the Esc memory behind small accessors and sends messages and errors to the hub's objects,
 * or to temporary ones while no hub is installed. The hub is looked for at each call, so the same
 * call changes over once it is there. StartCalculator reports through ShowMessage and so follows
 * the same path.
 */
#include "modCommon.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"

#include <QProcess>
#include <QStandardPaths>

namespace modGloble {

namespace {

// Being local to the function, the static is built at the first call, whichever file's start-up
// code makes it. The reference lets the setter write to the same string the getter copies.
QString& pendingName()
{
    static QString name;
    return name;
}

int& pendingIndex()
{
    static int index = 0;
    return index;
}

} // namespace

QString EscControlName() { return pendingName(); }
void setEscControlName(const QString& name) { pendingName() = name; }
int EscControlIndex() { return pendingIndex(); }
void setEscControlIndex(int index) { pendingIndex() = index; }

int ShowMessage(const QString& text, int icon, int style)
{
    if (HasDataManager())
        return DataManager().Information().Message(text, icon, style);
    return clsInformation().Message(text, icon, style);
}

void ReportError(const QString& module, const QString& procedure)
{
    if (HasDataManager())
        DataManager().Error().ErrorHandler(module, procedure);
    else
        clsError().ErrorHandler(module, procedure);
}

QStringList CalculatorPrograms()
{
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
            QStringLiteral("xcalc")};
}

bool StartCalculator()
{
    for (const QString& program : CalculatorPrograms()) {
        const QString path = QStandardPaths::findExecutable(program);
        // A program that is found but does not start does not end the search: the next name is
        // tried, and the message comes only after the last.
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return true;
    }
    ShowMessage(QStringLiteral("Calculator not available on your computer"), clsInformation::IconWarning,
                clsInformation::StyleOk);
    return false;
}

} // namespace modGloble
