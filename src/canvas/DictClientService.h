#pragma once
// Definitions from the `dict` client (DICT protocol, dictd): the term is given
// after "--", so no text can be taken for one of the client's options.
#include "canvas/DictionaryService.h"

class DictClientService : public DictionaryService {
public:
    QString TextDefinition(const QString& text, int start, int length) override;
    QString unavailable() const override { return m_unavailable; }

    // What the user is told when the client is not installed.
    static QString notInstalledNotice();
    // What the user is told when the client asked no server, before the client's own words.
    static QString noServerNotice();

    // How long one question may take before it counts as unanswered.
    static constexpr int TimeoutMs = 10000;

private:
    // Runs the client on `term`; the definition, or empty with m_unavailable
    // set when no server answered.
    QString ask(const QString& client, const QString& term);

    QString m_unavailable;
};
