#pragma once
#include "modBusy.h"

#include <QtGlobal>

// Steps the busy bar across the items of a long command, so that the bar runs once from its
// start to full over the whole command: an item at a time while the items are no more than the
// bar's steps, else one step for each equal share of the items. Next() after each item;
// Advance(n) after a statement that did the work of n items at once.
class clsBusyProgress
{
public:
    // The steps from the bar's value after ShowBusy to full (the main window's busy bar).
    static constexpr qint64 Steps = 34;

    explicit clsBusyProgress(qint64 items) : m_every(items > Steps ? (items + Steps - 1) / Steps : 1) {}
    void Next() { Advance(1); }
    void Advance(qint64 items)
    {
        for (qint64 step = (m_done + items) / m_every - m_done / m_every; step > 0; --step)
            StepBusyNoText();
        m_done += items;
    }

private:
    qint64 m_every;
    qint64 m_done = 0;
};
