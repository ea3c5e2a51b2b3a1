#pragma once
// The dictionary the dictionary window asks: one call that gives the
// definition of part of a text. The real program asks the `dict` client
// (DictClientService); tests install a stand-in (ScriptedDictionary).
#include <QString>

class DictionaryService {
public:
    virtual ~DictionaryService() = default;

    // The definition of the `length` characters of `text` that begin at
    // `start`; empty when no dictionary knows them or the range is empty.
    virtual QString TextDefinition(const QString& text, int start, int length) = 0;
    // Why the last TextDefinition could ask no dictionary (no dictionary
    // program installed, no server reachable), in words for the user; empty
    // when a dictionary was asked, whether or not it knew the term.
    virtual QString unavailable() const { return {}; }

    // The service in force: the `dict` client until another is installed.
    static DictionaryService& instance();
    // Installs `service` (not owned; nullptr restores the `dict` client).
    static void setInstance(DictionaryService* service);
};
