#pragma once
#include <QtGlobal>

// Codes of masters every new company is created with.
inline constexpr qint32 kStockInHand = 25; // account group Stock-in-Hand
inline constexpr qint32 kGenral = 201;     // item group
inline constexpr qint32 kGodowns = 301;    // material centre group
inline constexpr qint32 kMainGodown = 351; // material centre
inline constexpr qint32 kMtr = 404;        // units
inline constexpr qint32 kPcs = 405;
inline constexpr qint32 kPair = 410;
inline constexpr qint32 kFormC = 431;      // form
// The classifications of items, each named "Genral".
inline constexpr qint32 kGenralDepartment = 221;
inline constexpr qint32 kGenralBrand = 222;
inline constexpr qint32 kGenralProductType = 223;
inline constexpr qint32 kGenralProductStyle = 224;
