/*
 * Splits a tag once into its letters, checking the length before each position.
 */
#include "clsEntryTag.h"

clsEntryTag::clsEntryTag(const QString& tag)
    : m_kind(tag.size() > 0 ? tag.at(0) : QChar()),
      m_sub(tag.size() > 1 ? tag.at(1) : QChar()),
      m_gridEditor(tag.size() > 3 && tag.at(3) == QLatin1Char('G'))
{
}
