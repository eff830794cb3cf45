/*
 * Plain unscoped enums: their names are global and convert to int, so a property held as a number
 * can be compared or switched on directly. The cell settings pick the case in VSFlexGridCells, the
 * merge settings pick the rule in VSFlexGridMerge, and the focus, highlight and outline settings
 * steer what the delegate draws. Each value is written out, so adding or moving a name does not
 * renumber the others.
 */
#pragma once

// The grid's setting values, under the names and numbers window code uses for them.

// Cell properties read and written through VSFlexGrid::Cell over a range.
enum CellPropertySettings {
    flexcpText = 0,
    flexcpTextStyle = 1,
    flexcpAlignment = 2,
    flexcpPicture = 3,
    flexcpPictureAlignment = 4,
    flexcpChecked = 5,
    flexcpBackColor = 6,
    flexcpForeColor = 7,
    flexcpFloodPercent = 8,
    flexcpFloodColor = 9,
    flexcpFont = 10,
    flexcpFontName = 11,
    flexcpFontSize = 12,
    flexcpFontBold = 13,
    flexcpFontItalic = 14,
    flexcpFontUnderline = 15,
    flexcpFontStrikethru = 16,
    flexcpFontWidth = 17,
    // Read only, like flexcpTextDisplay and the four position and size settings:
    // VSFlexGridCells::set throws for them.
    flexcpValue = 18,
    flexcpTextDisplay = 19,
    flexcpData = 20,
    flexcpCustomFormat = 21,
    flexcpLeft = 22,
    flexcpTop = 23,
    flexcpWidth = 24,
    flexcpHeight = 25,
    flexcpVariantValue = 26,
    flexcpRefresh = 27,
    flexcpSort = 28
};

// From 0 to 8 the value is 3 * horizontal + vertical, counting left, center, right and top,
// center, bottom from 0: right center is 3 * 2 + 1 = 7. The general values from 9 on fall outside
// this rule.
enum AlignmentSettings {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,
    flexAlignGeneralTop = 10,
    flexAlignGeneralCenter = 11,
    flexAlignGeneralBottom = 12
};

// From 1 to 8 odd values ascend and even ones descend; 9 and 10 carry no direction.
enum SortSettings {
    flexSortNone = 0,
    flexSortGenericAscending = 1,
    flexSortGenericDescending = 2,
    flexSortNumericAscending = 3,
    flexSortNumericDescending = 4,
    flexSortStringNoCaseAscending = 5,
    flexSortStringNoCaseDescending = 6,
    flexSortStringAscending = 7,
    flexSortStringDescending = 8,
    flexSortCustom = 9,
    flexSortUseColSort = 10
};

enum SubtotalSettings {
    flexSTNone = 0,
    flexSTClear = 1,
    flexSTSum = 2,
    flexSTPercent = 3,
    flexSTCount = 4,
    flexSTAverage = 5,
    flexSTMax = 6,
    flexSTMin = 7
};

enum SubtotalPositionSettings { flexSTBelow = 0, flexSTAbove = 1 };

enum EditableSettings { flexEDNone = 0, flexEDKbd = 1, flexEDKbdMouse = 2 };

enum SelModeSettings {
    flexSelectionFree = 0,
    flexSelectionByRow = 1,
    flexSelectionByColumn = 2,
    flexSelectionListBox = 3
};

enum MergeSettings {
    flexMergeNever = 0,
    // VSFlexGridMerge has no test for this value or for flexMergeOutline, so both follow its
    // unrestricted path.
    flexMergeFree = 1,
    flexMergeRestrictRows = 2,
    flexMergeRestrictColumns = 3,
    flexMergeRestrictAll = 4,
    flexMergeFixedOnly = 5,
    flexMergeSpill = 6,
    flexMergeOutline = 7
};

// Column data types (the variant type numbers).
enum DataTypeSettings {
    // The numbers have gaps (9, 10 and 13, for instance), so they cannot serve as a dense index.
    flexDTEmpty = 0,
    flexDTNull = 1,
    flexDTShort = 2,
    flexDTLong = 3,
    flexDTSingle = 4,
    flexDTDouble = 5,
    flexDTCurrency = 6,
    flexDTDate = 7,
    flexDTString = 8,
    flexDTBoolean = 11,
    flexDTVariant = 12,
    flexDTDecimal = 14,
    flexDTLong8 = 20
};

// Compare with flexChecked instead of testing for non-zero: flexUnchecked is 2 and would pass as
// true.
enum CellCheckedSettings { flexNoCheckbox = 0, flexChecked = 1, flexUnchecked = 2 };

enum AllowUserResizeSettings {
    flexResizeNone = 0,
    flexResizeColumns = 1,
    flexResizeRows = 2,
    // The two bits together: 1 | 2 = 3.
    flexResizeBoth = 3
};

enum ExplorerBarSettings {
    flexExNone = 0,
    flexExSort = 1,
    flexExMove = 2,
    flexExSortAndMove = 3,
    // Adds bit 4 to flexExSort (1 + 4 = 5); with flexExMove as well it makes 7.
    flexExSortShow = 5,
    flexExSortShowAndMove = 7
};

// The delegate tells only flexFocusNone apart, and then removes the focus state from the cell's
// style.
enum FocusRectSettings { flexFocusNone = 0, flexFocusLight = 1, flexFocusHeavy = 2, flexFocusSolid = 3 };

enum ShowSelSettings { flexHighlightNever = 0, flexHighlightAlways = 1, flexHighlightWithFocus = 2 };

enum AutoSizeSettings { flexAutoSizeColWidth = 0, flexAutoSizeRowHeight = 1 };

// In the delegate, flexOutlineBarNone skips the tree altogether, and flexOutlineBarComplete adds
// the dotted connectors to the node buttons.
enum OutlineBarSettings { flexOutlineBarNone = 0, flexOutlineBarComplete = 1, flexOutlineBarSimple = 2 };

// The state of a node of the outline tree (VSFlexGrid::IsCollapsed).
enum CollapsedSettings { flexOutlineExpanded = 0, flexOutlineSubtotals = 1, flexOutlineCollapsed = 2 };

// Key-state bits of the Shift argument of the key and mouse events.
enum ShiftSettings { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Mouse button bits of MouseDown.
enum MouseButtonSettings { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

enum ClearWhereSettings { flexClearEverywhere = 0, flexClearScrollable = 1, flexClearSelection = 2 };

enum ClearWhatSettings {
    flexClearEverything = 0,
    flexClearText = 1,
    flexClearFormatting = 2,
    flexClearData = 3
};

enum SaveLoadSettings {
    flexFileAll = 0,
    flexFileData = 1,
    flexFileFormat = 2,
    flexFileCommaText = 3,
    flexFileTabText = 4,
    flexFileExcel = 5
};
