#pragma once
#include "clsPrintRun.h"

#include <QByteArray>
#include <QString>

// Writes formatted runs as a rich-text (RTF) document that word processors open: the page's
// font and size, bold, italic, underline, sizes, raised and lowered text, fonts of their own
// and pictures (embedded as PNG). Characters beyond the code page go as \u escapes.
namespace clsRtfWriter {

QByteArray Write(const clsPrintRuns& runs, const QString& pageFamily);

} // namespace clsRtfWriter
