#pragma once
#include <QString>
#include <QtGlobal>

// Folds one master (the source) into another of the same kind (the target), to clean up
// duplicates: the vouchers of the working year that name the source in their header or rows
// name the target instead, or, for soles, the items that carry the source sole carry the
// target sole. The source itself stays; nothing is deleted.
//
// Kinds: accounts (2: Trans1 and Trans2 MasterCode1), items (6: Trans2 MasterCode1), sizes
// (51: Trans2 CM7), shades (52: Trans2 CM6) and soles (53: the items' CM5, whatever the dates).
//
// A merge is one group transaction: the re-pointed rows and, for accounts and items, the
// monthly balances that follow them (the re-pointed amounts leave the source's balance row and
// join the target's), all or nothing. Vouchers dated before the data-freeze date are frozen and
// keep the source. The class keeps nothing between calls.
class clsUtilityMargeMaster
{
public:
    // What one merge changed.
    struct Outcome
    {
        bool done = false;
        // Rows that name the target now and named the source before (for accounts the voucher
        // rows, Trans2; for soles the items).
        qint64 updated = 0;
        // Rows of the working year left naming the source because their period is frozen.
        qint64 frozen = 0;
    };

    // Merges, then tells the user how many rows were re-pointed (and how many the frozen period
    // kept). True when the merge was written. A master type outside the five, a code that is no
    // master of that type, or a master merged into itself does nothing and gives False.
    bool MargeMaster(qint32& Master, qint32& lngSourceCode, qint32& lngTargetCode);
    // The merge itself, without a message; a failure is reported and changes nothing.
    Outcome Merge(qint32 Master, qint32 lngSourceCode, qint32 lngTargetCode);

    // Whether two masters lie in the same parent group, by their code paths and codes. A source
    // without a path (a kind without a tree) passes.
    static bool SameParentGroup(const QString& sourcePath, qint64 sourceCode, const QString& targetPath,
                                qint64 targetCode);
    // Whether the master type is one of the five kinds that merge.
    static bool Merges(qint32 Master);
};
