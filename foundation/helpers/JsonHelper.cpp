#include "foundation/helpers/JsonHelper.h"

namespace JsonHelper {

std::string& sharedBuilder() {
    static std::string sb = [] {
        std::string s;
        s.reserve(256);
        return s;
    }();
    return sb;
}

} // namespace JsonHelper
