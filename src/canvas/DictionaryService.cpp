/*
 * Keeps which dictionary is in force: the installed service, or else a `dict` client built on
 * first use.
 */
#include "canvas/DictionaryService.h"

#include "canvas/DictClientService.h"

namespace {
DictionaryService* current = nullptr;
} // namespace

DictionaryService& DictionaryService::instance()
{
    static DictClientService dictClient;
    return current ? *current : static_cast<DictionaryService&>(dictClient);
}

void DictionaryService::setInstance(DictionaryService* service)
{
    current = service;
}
