// Namespace names as parsers that check them read them: the ones real
// packages declare pass, the damaged spellings a parser refuses do not.

#include "spreadsheet/ooxml/package/uri_reference.h"

#include <gtest/gtest.h>

namespace nubera::sheet {
namespace {

TEST(UriReference, NamespacesOfRealPackagesPassAndDamagedOnesDoNot) {
    const struct {
        const char* text;
        bool fits;
    } cases[] = {
        {"http://schemas.openxmlformats.org/spreadsheetml/2006/main", true},
        {"urn:schemas-microsoft-com:office:office", true},
        {"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac", true},
        {"http://[::1]:8080/a?b=c&amp;d#e", true},
        {"http://user:pass@example.com:80/%7Ea", true},
        {"relative/path", true},
        {"", true},
        {"http://schemas:.openxmlformats.org/package", false},  // a port of letters
        {"://schemas.openxmlformats.org/package", false},       // a scheme of nothing
        {"1http://example.com", false},
        {"http://example.com/a b", false},
        {"http://example.com/%7", false},
        {"http://example.com/%zz", false},
        {"http://example.com/a#b#c", false},
        {"http://example.com/\xE3\x81\x82", false},
        {"http://[::1/a", false},
        {"http://exa[mple.com/", false},
        {"http://example.com/\"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsUriReference(c.text), c.fits) << c.text;
}

}  // namespace
}  // namespace nubera::sheet
