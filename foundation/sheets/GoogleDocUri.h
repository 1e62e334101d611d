#pragma once
// One spreadsheet document and the sheets to read from it. An entry of sheetIds that is the
// numeric id of one of the document's sheets stands for that sheet; any other entry is a sheet
// title. The reader ignores `name` and `publishedDoc`; they label the record in scene data.

#include <string>
#include <vector>

struct GoogleDocUri {
    std::string name;
    std::string googleDocID;
    bool publishedDoc = false;
    std::vector<std::string> sheetIds{"0"};
};
