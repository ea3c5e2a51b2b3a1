#pragma once
// Section numbers of books whose index refers to sections rather than pages:
// the first section that begins on a page is kept in the page's contents as
// an entry of the index "§".
#include <QString>

namespace SectionNumbers {

// "</§/_/" + number + "/>": the number exactly as typed.
QString tag(const QString& number);
// The contents with the tag of `number` in front of everything else.
QString tagged(const QString& number, const QString& contents);
// The suggestion for the next page: the number that `number` begins with,
// plus one ("12" gives "13", "2.5" gives "3.5", "iv" gives "1").
QString next(const QString& number);
// The contents without their first section tag made of digits alone; other
// section tags, and contents without one, stay as they are.
QString withoutFirstTag(const QString& contents);

} // namespace SectionNumbers
