#include "data/DataObject.h"

void DataObject::Constructor()
{
    IndexDictionary.clear();
    pPDFScaleFactor = 0.0;
}
