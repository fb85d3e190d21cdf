#include "ui/Painters.h"

#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// The fonts name only the installed face of their wanted list; it must be
// the face Qt itself takes from the whole list, or the windows, laid out
// for it, would change.
TEST(FontChoice, NamesTheFaceQtTakesFromTheWholeList)
{
    const struct {
        QFont chosen;
        QStringList wanted;
    } cases[] = {
        {uiFont(12), {"Tahoma", "Liberation Sans", "Arial", "DejaVu Sans"}},
        {uiFont(21, true), {"Tahoma", "Liberation Sans", "Arial", "DejaVu Sans"}},
        {graphFont(), {"MS Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"}},
    };
    for (const auto& c : cases) {
        QFont whole = c.chosen;
        whole.setFamilies(c.wanted);
        EXPECT_EQ(QFontInfo(c.chosen).family(), QFontInfo(whole).family()) << c.wanted.join(", ").toStdString();
        EXPECT_EQ(QFontInfo(c.chosen).pixelSize(), QFontInfo(whole).pixelSize());
    }
}

} // namespace
} // namespace velmora::test
