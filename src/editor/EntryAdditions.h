#pragma once
// The prefix and suffix that wrap an entry's contents in markup ("<<" and
// ">>" for a heading, "</Index/_/" and "/>" for an index entry). One rule
// adds them to one item; the entry field, row stepping and the batch
// functions all go through it.
#include <QString>

namespace EntryAdditions {

// How a text is taken: as one item, or as items separated by commas.
enum Mode { WholeItem = 0, CommaItems = 1 };

// `item` with `prefix` in front and `suffix` behind, each only when missing
// (compared without regard to letter case). An empty item stays empty; a
// heading or index entry that lacks a given prefix is left as it is.
QString mAdd(const QString& prefix, const QString& suffix, const QString& item);

// Mode WholeItem: mAdd on the whole, untrimmed text. Mode CommaItems: every
// comma-separated part trimmed and passed through mAdd, the parts joined again
// with ", " (empty parts keep their place). Any other mode: the text unchanged.
QString addToText(const QString& prefix, const QString& suffix, const QString& text, int mode);

} // namespace EntryAdditions
