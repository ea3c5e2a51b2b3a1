/*
 * Empties the index dictionary; the other fields keep their values.
 */
#include "data/DataObject.h"

void DataObject::Constructor()
{
    IndexDictionary.clear();
}
