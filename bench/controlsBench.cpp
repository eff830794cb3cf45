// The screen controls at their sizes of use: grouping 100,000 rows by two columns (under 1 s),
// a GIF of 2,000 x 2,000 pixels (under 0.5 s) and the pick list over 100,000 accounts (open
// under 0.3 s).
#include "BenchWorkspace.h"
#include "GIF.h"
#include "VSFlexGroup.h"
#include "clsCompany.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "frmUtilVchType.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <memory>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;

// sendEvent() delivers at once, so the target has handled the event when this returns. `at` is in
// the target's own coordinates. A release carries no buttons, since Qt reports the buttons still
// held after the event.
void Send(QWidget* target, QEvent::Type type, const QPoint& at)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Drags the heading of `column` into the band and lets it go there, as a user does.
void GroupBy(VSFlexGroup& group, int column)
{
    QHeaderView* header = group.FlexGrid()->horizontalHeader();
    // Four pixels inside the left edge of the column and halfway down the heading.
    const QPoint at(header->sectionViewportPosition(column) + 4, header->height() / 2);
    Send(header->viewport(), QEvent::MouseButtonPress, at);
    // Fetched after the press, because the drag relies on the press having added the chip as the
    // last one.
    QWidget* chip = group.GroupChip(group.GroupCount() - 1);
    // The pressed point seen from the chip. The move keeps x and shifts y so that the chip's top
    // lands 2 pixels below the top of the group: with the chip at y = 40 and the press at y = 50,
    // grab.y is 10 and inBand.y is 10 - 40 + 2 = -28, a move of -38, which takes the chip from 40
    // to 2.
    const QPoint grab = header->viewport()->mapTo(&group, at) - chip->pos();
    const QPoint inBand(grab.x(), grab.y() - chip->y() + 2);
    Send(chip, QEvent::MouseMove, inBand);
    Send(chip, QEvent::MouseButtonRelease, inBand);
}

void Fill(VSFlexGrid& g)
{
    // Redrawing is off while 600,000 cells are set and must be turned on again at the end.
    g.setRedraw(false);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setCols(6);
    g.setRows(1);
    const char* headings[] = {"Region", "Party", "Item", "Colour", "Qty", "Amount"};
    for (int c = 0; c < 6; ++c)
        g.setTextMatrix(0, c, QString::fromLatin1(headings[c]));
    g.setRows(kRows + 1);
    for (int r = 1; r <= kRows; ++r) {
        // 7919 has no factor in common with 100,000, so v takes each value from 0 to 99,999 once,
        // in scattered order; the largest product, 791,900,000, still fits an int. Row 1 has v =
        // 7919: Region 11, Party 319, Item 719, quantity 20 and amount 2297.50.
        const int v = (r * 7919) % kRows;
        g.setTextMatrix(r, 0, QStringLiteral("Region %1").arg(v % 12));
        g.setTextMatrix(r, 1, QStringLiteral("Party %1").arg(v % 400));
        g.setTextMatrix(r, 2, QStringLiteral("Item %1").arg(v % 900));
        g.setTextMatrix(r, 3, QStringLiteral("Colour %1").arg(v % 9));
        g.setTextMatrix(r, 4, QString::number(1 + v % 50));
        g.setTextMatrix(r, 5, QString::number((v % 1000) * 2.5, 'f', 2));
    }
    g.setRedraw(true);
}

void BM_GroupByTwoColumns(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // A new grid for each round, built and filled with the clock stopped, since the groups of
        // the last round would change what is measured.
        auto group = std::make_unique<VSFlexGroup>();
        group->resize(900, 700);
        group->show();
        Fill(*group->FlexGrid());
        QApplication::processEvents();
        state.ResumeTiming();
        GroupBy(*group, 0);
        GroupBy(*group, 2);
        // Inside the timed part, so that work the grouping leaves to the event loop is counted
        // too.
        QApplication::processEvents();
        benchmark::DoNotOptimize(group->FlexGrid()->Rows());
        state.PauseTiming();
        state.counters["rows"] = group->FlexGrid()->Rows();
        state.counters["groups"] = group->GroupCount();
        // Destroyed while the clock is stopped, so freeing the rows does not count.
        group.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GroupByTwoColumns)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveGif2000(benchmark::State& state)
{
    QImage picture(2000, 2000, QImage::Format_RGB32);
    // A fixed seed, so every run saves the same picture.
    QRandomGenerator random(11);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // A label page: mostly white, with text-like runs and a gradient band.
            const bool ink = (x / 3 + y / 7) % 11 == 0 || random.bounded(40) == 0;
            // Ink wins over the background. The runs are 3 pixels wide and come every 33: in row
            // 0, x = 0 to 2 and 33 to 35 are black. The band in the top 300 rows holds tens of
            // thousands of colours, far more than the 256 a GIF colour table can take.
            line[x] = ink ? qRgb(0, 0, 0) : (y < 300 ? qRgb(x % 256, y % 256, 128) : qRgb(255, 255, 255));
        }
    }
    QTemporaryDir dir;
    GIF gif;
    for (auto _ : state)
        benchmark::DoNotOptimize(gif.SaveGIF(picture, dir.filePath(QStringLiteral("page.gif"))));
    state.counters["bytes"] = double(QFileInfo(dir.filePath(QStringLiteral("page.gif"))).size());
}
BENCHMARK(BM_SaveGif2000)->Unit(benchmark::kMillisecond);

void BM_PickListOverAccounts(benchmark::State& state)
{
    BenchWorkspace workspace;
    if (!workspace.createCompany()) {
        state.SkipWithError("the company could not be made");
        return;
    }
    auto company = std::make_shared<clsCompany>();
    workspace.hub.setCompanyObject(company);
    company->Load1();
    {
        dbConnection& db = *workspace.hub.CompanyConnection();
        dbGroupTransaction group(db);
        // The new accounts' CodeString is this group's string followed by their own code in six
        // digits, so the group must be read before the inserts. The first account, code 100000,
        // gets the group's string and then "100000".
        const QString debtors = db.scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
        for (int a = 0; a < kRows; ++a) {
            const qint32 code = 100000 + a;
            // Every tenth account has an alias, listed a second time.
            db.executeNative("INSERT INTO Master (Code, MasterType, Name, Alias, ParentGrp, CodeString, B11) "
                             "VALUES (?, 2, ?, ?, 27, ?, 0)",
                             {code, QString("Account %1").arg((a * 7919) % kRows),
                              a % 10 == 0 ? QVariant(QString("Alias %1").arg(a)) : QVariant(),
                              debtors + QString::number(code).rightJustified(6, '0')});
        }
        group.commit();
    }
    for (auto _ : state) {
        auto pick = std::make_unique<frmUtilVchType>();
        pick->setFormType(frmUtilVchType::Ledgers);
        // Code 150000, from the middle of the inserted range.
        pick->setMasterCode1(100000 + kRows / 2);
        pick->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(pick->vsfSmartCombo()->Rows());
        state.PauseTiming();
        state.counters["rows"] = pick->vsfSmartCombo()->Rows();
        // The window is destroyed with the clock stopped; making, showing and painting it are what
        // is timed.
        pick.reset();
        state.ResumeTiming();
    }
    // Done by hand while the company and the workspace both still exist; the two locals are
    // destroyed only after this.
    workspace.hub.closeCompanyConnection();
    workspace.hub.setCompanyObject(nullptr);
}
BENCHMARK(BM_PickListOverAccounts)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
