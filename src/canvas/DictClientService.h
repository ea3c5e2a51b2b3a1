#pragma once
// Definitions from the `dict` client (DICT protocol, dictd): the term is given
// after "--", so no text can be taken for one of the client's options.
#include "canvas/DictionaryService.h"

class DictClientService : public DictionaryService {
public:
    QString TextDefinition(const QString& text, int start, int length) override;

    // How long one question may take before it counts as unanswered.
    static constexpr int TimeoutMs = 10000;
};
