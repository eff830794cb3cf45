/*
 * Checks the order in which RecordEvents raises its handlers around a save, and what ends a save
 * early. Window stands in for a form: attach hooks three handlers into an events object, and they
 * log their names in seen and set Cancel when told to. SaveRecord and SaveRows take the write as a
 * callback, so a test can see how often it ran and make it fail. The last test covers the name and
 * mode that modGloble keeps about a saved master.
 */
#include "modRecordEvents.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A window's handlers that record the order of events.
struct Window
{
    QStringList seen;
    bool cancelValidate = false;
    bool cancelControlToClass = false;
    // Multi-row saves: the rows the window supplies; it sets the flag with the last one.
    int rowsToSupply = 0;

    // The handlers hold a pointer to this Window, so it must stay alive and in place for as long
    // as events may raise them.
    void attach(RecordEvents& events)
    {
        events.ValidateControl = [this](bool& Cancel) {
            seen << QStringLiteral("ValidateControl");
            if (cancelValidate)
                Cancel = true;
        };
        events.ControlToClass = [this](bool& Cancel) {
            seen << QStringLiteral("ControlToClass");
            // The flag comes with the last row: with rowsToSupply = 3 the calls leave 2, 1 and 0,
            // and the third sets Cancel. The test for > 0 comes first, so a Window with 0 rows
            // sets no flag and the count stays out of the negatives.
            if (cancelControlToClass || (rowsToSupply > 0 && --rowsToSupply == 0))
                Cancel = true;
        };
        events.Saved = [this] { seen << QStringLiteral("Saved"); };
    }
};

TEST(RecordEvents, SaveRaisesValidateControlToClassWriteSavedInOrder)
{
    RecordEvents events;
    Window window;
    window.attach(events);
    const bool saved = events.SaveRecord([&] {
        window.seen << QStringLiteral("write");
        return true;
    });
    EXPECT_TRUE(saved);
    EXPECT_EQ(window.seen, QStringList({"ValidateControl", "ControlToClass", "write", "Saved"}));
}

TEST(RecordEvents, CancelInValidateControlStopsTheSave)
{
    RecordEvents events;
    Window window;
    window.cancelValidate = true;
    window.attach(events);
    bool written = false;
    // The callback assigns and returns true, so a false result can come only from Cancel and not
    // from the write.
    EXPECT_FALSE(events.SaveRecord([&] { return written = true; }));
    EXPECT_FALSE(written);
    EXPECT_EQ(window.seen, QStringList({"ValidateControl"}));
}

TEST(RecordEvents, CancelInControlToClassStopsTheSave)
{
    // A window that could not copy a field refuses the save: nothing is written.
    RecordEvents events;
    Window window;
    window.cancelControlToClass = true;
    window.attach(events);
    bool written = false;
    EXPECT_FALSE(events.SaveRecord([&] { return written = true; }));
    EXPECT_FALSE(written);
    EXPECT_FALSE(window.seen.contains(QStringLiteral("Saved")));
    EXPECT_EQ(window.seen, QStringList({"ValidateControl", "ControlToClass"}));
}

TEST(RecordEvents, AFailedWriteRaisesNoSaved)
{
    RecordEvents events;
    Window window;
    window.attach(events);
    EXPECT_FALSE(events.SaveRecord([] { return false; }));
    EXPECT_FALSE(window.seen.contains(QStringLiteral("Saved")));
}

TEST(RecordEvents, HandlersRunInsideTheOperationBeforeItReturns)
{
    RecordEvents events;
    int value = 0;
    events.ControlToClass = [&](bool&) { value = 42; };
    // -1 tells a write that did not run from one that ran before the handler, which would store 0.
    int written = -1;
    events.SaveRecord([&] {
        written = value;
        return true;
    });
    EXPECT_EQ(written, 42);
}

TEST(RecordEvents, MultiRowSaveWritesUntilTheLastRowFlag)
{
    for (int rows : {1, 3}) {
        RecordEvents events;
        Window window;
        window.rowsToSupply = rows;
        window.attach(events);
        int written = 0;
        EXPECT_TRUE(events.SaveRows([&] {
            ++written;
            return true;
        }));
        // The row that carries the flag is written too. Cancel in ControlToClass means the last
        // row here, whereas SaveRecord takes it as a refusal.
        EXPECT_EQ(written, rows);
        EXPECT_EQ(window.seen.count(QStringLiteral("Saved")), 1);
        EXPECT_EQ(window.seen.last(), QStringLiteral("Saved"));
    }
}

TEST(RecordEvents, MultiRowSaveWithoutAWindowWritesTheRecordAsOneRow)
{
    RecordEvents events;
    bool saved = false;
    events.Saved = [&] { saved = true; };
    int written = 0;
    // Without a ControlToClass handler nothing can flag a last row, so the save has to end by
    // itself after one.
    EXPECT_TRUE(events.SaveRows([&] {
        ++written;
        return true;
    }));
    EXPECT_EQ(written, 1);
    EXPECT_TRUE(saved);
}

TEST(RecordEvents, MultiRowSaveStopsOnCancelOrAFailedRow)
{
    RecordEvents events;
    Window window;
    window.cancelValidate = true;
    window.attach(events);
    int written = 0;
    EXPECT_FALSE(events.SaveRows([&] { return ++written > 0; }));
    EXPECT_EQ(written, 0);

    Window second;
    second.rowsToSupply = 3;
    // This replaces the handlers of the first window on the same events object.
    second.attach(events);
    EXPECT_FALSE(events.SaveRows([] { return false; }));
    EXPECT_FALSE(second.seen.contains(QStringLiteral("Saved")));
}

TEST(RecordEvents, MultiRowSaveWhereValidateControlEndsTheRows)
{
    // The bill sundries: the window says at ValidateControl that no row is left.
    for (const int rows : {0, 2}) {
        RecordEvents events;
        int supplied = 0;
        bool saved = false;
        events.ValidateControl = [&](bool& Cancel) { Cancel = supplied >= rows; };
        events.ControlToClass = [&](bool&) { ++supplied; };
        events.Saved = [&] { saved = true; };
        int written = 0;
        bool finished = false;
        // The last argument, true, turns Cancel in ValidateControl from a refusal into the end of
        // the rows. With rows = 2, supplied goes 0, 1, 2 and the third ValidateControl stops the
        // loop after two writes. With rows = 0 the first one stops it, and the finishing callback
        // and Saved still follow.
        EXPECT_TRUE(events.SaveRows(
            [&] {
                ++written;
                return true;
            },
            [&] { return finished = true; }, true));
        EXPECT_EQ(written, rows);
        EXPECT_TRUE(finished);
        EXPECT_TRUE(saved);
    }
}

TEST(RecordEvents, AFailureInAHandlerReachesTheCaller)
{
    RecordEvents events;
    events.ValidateControl = [](bool&) { throw std::runtime_error("handler failed"); };
    bool written = false;
    EXPECT_THROW(events.SaveRecord([&] { return written = true; }), std::runtime_error);
    EXPECT_FALSE(written);
}

TEST(SavedMaster, KeepsItsValuesUntilTheNextSaveOrDelete)
{
    modGloble::setSavedMasterName(QStringLiteral("Kg"));
    modGloble::setSavedMasterMode(1);
    EXPECT_EQ(modGloble::SavedMasterName(), QStringLiteral("Kg"));
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);
    // A single blank is kept as given, neither trimmed nor taken as no name.
    modGloble::setSavedMasterName(QStringLiteral(" "));
    modGloble::setSavedMasterMode(3);
    EXPECT_EQ(modGloble::SavedMasterName(), QStringLiteral(" "));
    EXPECT_EQ(modGloble::SavedMasterMode(), 3);
}

} // namespace
