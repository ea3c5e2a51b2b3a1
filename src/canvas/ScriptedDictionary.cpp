/*
 * Answers from a prepared table, records each question, and is the dictionary in force from its
 * construction.
 */
#include "canvas/ScriptedDictionary.h"

ScriptedDictionary::ScriptedDictionary()
{
    DictionaryService::setInstance(this);
}

ScriptedDictionary::~ScriptedDictionary()
{
    // A service installed later stays in force.
    if (&DictionaryService::instance() == this)
        DictionaryService::setInstance(nullptr);
}

QString ScriptedDictionary::TextDefinition(const QString& text, int start, int length)
{
    const QString term = length > 0 && start >= 0 ? text.mid(start, length) : QString();
    questions.append({term, start, length});
    return definitions.value(term);
}
