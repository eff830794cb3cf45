#pragma once
#include "support/WindowsOpened.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <string>
#include <vector>

// Properties as "name=value (type)", so that a difference shows and a changed type counts.
inline std::string propertiesText(const QVariantMap& properties)
{
    QStringList parts;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        parts << QStringLiteral("%1=%2 (%3)")
                     .arg(it.key(), it.value().toString(), QString::fromLatin1(it.value().typeName()));
    return parts.join(QStringLiteral(", ")).toStdString();
}

// The properties of the names given, out of those a real window showed with (its own classes'
// properties among them); a name it lacks is kept, without a value, so that its absence shows.
inline QVariantMap only(const QVariantMap& properties, const QStringList& names)
{
    QVariantMap kept;
    for (const QString& name : names)
        kept.insert(name, properties.value(name));
    return kept;
}

// Whether a value a real window holds is the one its opener gave, as the window takes it: a
// property the window's class declares comes back in the class's type (a date given as
// day-first text as the date, a whole number of another width as the number) and a key as
// the window keeps it (in capitals).
inline bool SameAsGiven(const QVariant& held, const QVariant& given)
{
    if (!held.isValid() || !given.isValid())
        return held.isValid() == given.isValid();
    const int heldType = held.metaType().id();
    const int givenType = given.metaType().id();
    if (heldType == QMetaType::QDate && givenType == QMetaType::QString) {
        for (const char* format : {"dd-MM-yyyy", "dd/MM/yyyy"}) {
            const QDate date = QDate::fromString(given.toString(), QString::fromLatin1(format));
            if (date.isValid())
                return date == held.toDate();
        }
        return false;
    }
    const auto number = [](int type) {
        return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt ||
               type == QMetaType::ULongLong || type == QMetaType::Short || type == QMetaType::Double;
    };
    if (number(heldType) && number(givenType))
        return held.toDouble() == given.toDouble();
    if (heldType == QMetaType::QString && givenType == QMetaType::QString)
        return held.toString().compare(given.toString(), Qt::CaseInsensitive) == 0;
    return heldType == givenType && held == given;
}

// Whether a real window showed with the properties expected, each as the window takes it
// (the window's other properties aside).
inline ::testing::AssertionResult OpenedWith(const QVariantMap& shown, const QVariantMap& expected)
{
    bool same = true;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        same = same && SameAsGiven(shown.value(it.key()), it.value());
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "opened with " << propertiesText(only(shown, expected.keys())) << "\n   expected "
                                         << propertiesText(expected);
}

// Notes, as each window the watch sees shows, the names of the properties set on it that its
// classes do not declare, in the order they were set; the window is then closed as usual.
inline void noteSetOrder(WindowsOpened& watch, std::vector<QStringList>& orders)
{
    watch.whenShown = [&orders](WindowsOpened::Opened& opened) {
        QStringList names;
        for (const QByteArray& name : opened.window->dynamicPropertyNames())
            if (!name.startsWith('_'))   // the program's own markers, no opener's property
                names << QString::fromLatin1(name);
        orders.push_back(names);
        return true;
    };
}

// The names of `names` that `among` holds too, in the order of `names`: the order of the
// properties an opener set, against the order it was to set them in.
inline QStringList inOrder(const QStringList& names, const QStringList& among)
{
    QStringList kept;
    for (const QString& name : names)
        if (among.contains(name))
            kept << name;
    return kept;
}
