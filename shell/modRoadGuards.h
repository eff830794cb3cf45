#pragma once
#include "IMainWindow.h"

#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

// The roads to windows that no item of the menu bar opens as they are asked (a key or a row of
// another window opening them by name), with what guards what each shows: the roads of the menu
// items that show the same, or an action on the vouchers of the road's FormType. The main window
// asks these after the report keys that open the window and the keyboard menu's items; a road
// none of them names is refused, so that a new road has to be given its guard here.
namespace modRoadGuards {

using Road = IMainWindow::Road;
using Action = IMainWindow::Action;

struct Guard
{
    // The window and the properties the road gives it (each given, equal; an empty map: any
    // road to the window).
    QString window;
    QVariantMap given;
    // The menu bar's roads that show what the window shows: one reached lets the road through.
    std::vector<Road> roads;
    // Or the action on the vouchers whose type is the road's FormType.
    std::optional<Action> vouchers;
    // The guard's roads are given the road's FormType (a window showing a kind's masters or
    // vouchers as the kind's own window does).
    bool sameFormType = false;
    // Given to every user who may open the company (his own settings, the choice of companies).
    bool everyone = false;
};

// Every guard, in the order they are matched: the first whose window and properties fit.
const std::vector<Guard>& Guards();
// The guard of a road; null when there is none.
const Guard* Find(const Road& road);
// Whether the road gives every property of `given`, equal as texts (case aside).
bool Gives(const Road& road, const QVariantMap& given);

} // namespace modRoadGuards
