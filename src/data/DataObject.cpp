#include "data/DataObject.h"

#include <QPdfDocument>

void DataObject::Constructor()
{
    IndexDictionary.clear();
    pPDFScaleFactor = 0.0;
}
