#pragma once
// A dictionary for tests: knows the terms it is given, records every question
// as "<term>" together with its start and length, and installs itself as the
// dictionary service for its lifetime.
#include "canvas/DictionaryService.h"

#include <QHash>
#include <QList>

class ScriptedDictionary : public DictionaryService {
public:
    ScriptedDictionary();
    ~ScriptedDictionary() override;

    struct Question {
        QString term;
        int start;
        int length;
    };

    QHash<QString, QString> definitions;   // term -> definition
    QList<Question> questions;

    QString TextDefinition(const QString& text, int start, int length) override;
};
