#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// Design files: a document design written as text so that it can be given to another format,
// company or installation. A file is a run of blocks, each "<NAME>", the text of one box,
// "</NAME>" and CR LF, in Windows-1252; the designers name the blocks and their order. The
// format is exchanged with other installations and is kept exactly.
//
// A file written by hand in UTF-8 (a footer in Devanagari) is read as UTF-8, as every text file
// a user may write is (modCodePage::FromTextFile).
//
// Reading finds each block by its tags without regard to letter case and ignores text around
// the blocks and blocks of other names. A file that is too long, holds bytes no text holds,
// lacks one of the blocks it must have (a design of another kind of document) or holds no
// whole block of the design is refused whole: nothing is read from it. A block that a design
// may lack gives its own text for a file without it. A damaged block (its begin tag without its
// end tag after it) is not read: its box keeps its text, and the reader names the block, so
// that the window can tell it.
namespace modDesignFile {

struct Block
{
    const char* name;
    // The box's text, its lines ended by CR LF.
    QString text;
    // What a file without the block gives; null: a file without it is refused.
    const char* missing = nullptr;
};

// The largest file read; a design is a few kilobytes.
constexpr qint64 MaxBytes = 1024 * 1024;

// Where a name from the save dialog is written: a path as it is, a bare name in the program
// folder's "Design" folder.
QString ResolvedPath(const QString& name);
// Writes the blocks in their order, creating the "Design" folder when it is missing. Empty on
// success, else why the file could not be written.
QString Write(const QString& path, const std::vector<Block>& blocks);
// Fills the texts of the blocks from the file. Empty on success; otherwise the refusal to show,
// and no block's text has changed. damaged gets the names of the damaged blocks, whose texts
// are left as they were.
QString Read(const QString& path, std::vector<Block>& blocks, QStringList& damaged);
// What the window tells of the damaged blocks of a file it read.
QString DamagedText(const QString& path, const QStringList& damaged);

} // namespace modDesignFile
