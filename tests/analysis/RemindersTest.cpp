/*
 * Tests the reminders and calendar entries built from a profile's birth date. The window of
 * critical days ahead of a date is checked against a day-by-day scan of isCriticalDay. Due
 * reminders are checked for their summaries and bodies in Russian and English, which profiles they
 * cover, and which days are skipped once shown. The fixture keeps profiles, settings and the set
 * of shown reminders across calls within one test, so the order of calls in a test matters.
 * Calendar entries of critical, minimum and maximum days are checked for their order, titles and
 * limits.
 */
#include "analysis/CalendarDays.h"
#include "analysis/CriticalDays.h"
#include "analysis/Reminders.h"
#include "analysis/SpecialDays.h"
#include "core/DateText.h"
#include "core/Errors.h"
#include "core/ProgramLanguage.h"

#include "support/LanguageScope.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

constexpr Rhythm kRhythms[3] = {Rhythm::Physical, Rhythm::Emotional, Rhythm::Intellectual};

// makeProfile builds the record; Selected is then set so that a nonzero value marks the profile.
// The marked-profile case later relies on this mark.
ProfileRecord person(const QString& name, const QString& birthDate, int selected = 0)
{
    ProfileRecord p = makeProfile(name, birthDate, 0);
    p.Selected = static_cast<std::uint8_t>(selected);
    return p;
}

// The critical days of a window found day by day from the definition.
std::vector<QDate> criticalDatesByDefinition(const QString& birthDate, QDate from, int lastOffset, Algorithm algorithm)
{
    // Each date appears at most once: the break stops at the first critical rhythm, so a day
    // critical for two rhythms is not listed twice.
    std::vector<QDate> dates;
    // The day number of `from` counted from the birth date, so start + offset is the day number of
    // from.addDays(offset).
    const std::int32_t start = computeDayNumber(birthDate, from);
    // The offsets run from 0 to lastOffset inclusive, which is lastOffset + 1 days with `from`
    // itself counted.
    for (int offset = 0; offset <= lastOffset; ++offset) {
        for (const Rhythm r : kRhythms) {
            if (isCriticalDay(r, start + offset, algorithm)) {
                dates.push_back(from.addDays(offset));
                break;
            }
        }
    }
    return dates;
}

TEST(Reminders, TheWindowHoldsEveryCriticalDayFromTodayOn)
{
    const QString birth = QStringLiteral("01.01.1990");
    const QDate today(2024, 3, 15);
    for (const Algorithm algorithm : {Algorithm::Ordinary, Algorithm::Refined}) {
        // Every window length from 0 (today only) up to kMaxDaysAhead is tried. The start date
        // moves 5 days per step so the windows fall at different places in the rhythms.
        for (int ahead = 0; ahead <= ReminderSettings::kMaxDaysAhead; ++ahead) {
            std::vector<QDate> found;
            for (const ReminderDay& day : criticalDaysAhead(birth, today.addDays(ahead * 5), ahead, algorithm))
                found.push_back(day.date);
            EXPECT_EQ(found, criticalDatesByDefinition(birth, today.addDays(ahead * 5), ahead, algorithm))
                << "ahead " << ahead;
        }
    }
}

// Ordinary rhythms of a person born on 01.03.2024: the physical level
// crosses 50 % from day 11 (12.03) to 12; the emotional one is 50 % on
// day 14 (15.03).
class DueRemindersTest : public ::testing::Test {
protected:
    // Only Анна is marked (Selected 1); Борис keeps the default 0.
    ProfileList profiles = {person(QStringLiteral("Анна"), QStringLiteral("01.03.2024"), 1),
                            person(QStringLiteral("Борис"), QStringLiteral("05.03.2024"))};
    ReminderSettings settings;
    // The days already reported. Calls within one test see what rememberShown added before; each
    // test starts with an empty set.
    std::set<ShownReminder> shown;
    // `current` is the index of the profile in view; 0 is Анна. `current` is -1 when no profile is
    // in view.
    std::vector<Reminder> due(QDate today, int current = 0)
    {
        return dueReminders(profiles, current, settings, shown, today, Algorithm::Ordinary);
    }
};

TEST_F(DueRemindersTest, SummaryNamesTheNearestDayAndTheBodyListsEachDay)
{
    // A window of 3 days ahead from 12.03 spans 12.03 to 15.03 inclusive, so the emotional day on
    // the 15th is in it. Борис is left out because allProfiles is off and the current profile is
    // Анна.
    settings.daysAhead = 3;
    const std::vector<Reminder> reminders = due(QDate(2024, 3, 12));
    ASSERT_EQ(reminders.size(), 1u);
    // The summary names only the nearest day; the body has one line per day, starting from that
    // one.
    EXPECT_EQ(reminders[0].summary.toStdString(), "Сегодня критический день: физ (Анна)");
    EXPECT_EQ(reminders[0].body.toStdString(), "Сегодня, 12.03.2024: физ\n15.03.2024: эмо");

    const struct {
        QDate today;
        const char* summary;
    } cases[] = {
        {QDate(2024, 3, 11), "Завтра критический день: физ (Анна)"},
        {QDate(2024, 3, 10), "Послезавтра критический день: физ (Анна)"},
        {QDate(2024, 3, 9), "Критический день 12.03.2024: физ (Анна)"},
    };
    // Moving today back shifts the nearest day to tomorrow, to the day after, and then to a plain
    // date. On 09.03 the 3-day window ends at 12.03, so only the physical day is due.
    for (const auto& c : cases) {
        const std::vector<Reminder> r = due(c.today);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].summary.toStdString(), c.summary);
    }
}

// Each day's words are a whole sentence of the language, wherever it puts the day.
TEST_F(DueRemindersTest, EnglishSaysTheDayInWholeSentences)
{
    const test::LanguageScope english(Language::English);
    settings.daysAhead = 3;
    // The abbreviations come from the program itself, so only the English sentence shapes around
    // them are checked here.
    const QString physical = rhythmAbbreviation(Rhythm::Physical);
    const QString emotional = rhythmAbbreviation(Rhythm::Emotional);
    const struct {
        QDate today;
        QString summary;
        QString firstLine;
    } cases[] = {
        {QDate(2024, 3, 12), QStringLiteral("Critical day today: %1 (Анна)"), QStringLiteral("Today, 12 Mar 2024: %1")},
        {QDate(2024, 3, 11), QStringLiteral("Critical day tomorrow: %1 (Анна)"), QStringLiteral("Tomorrow, 12 Mar 2024: %1")},
        {QDate(2024, 3, 10), QStringLiteral("Critical day the day after tomorrow: %1 (Анна)"),
         QStringLiteral("The day after tomorrow, 12 Mar 2024: %1")},
        {QDate(2024, 3, 9), QStringLiteral("Critical day on 12 Mar 2024: %1 (Анна)"), QStringLiteral("12 Mar 2024: %1")},
    };
    for (const auto& c : cases) {
        const std::vector<Reminder> r = due(c.today);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].summary, c.summary.arg(physical));
        // section(..., 0, 0) is the body's first line; the case below takes everything after the
        // first newline.
        EXPECT_EQ(r[0].body.section(QLatin1Char('\n'), 0, 0), c.firstLine.arg(physical));
    }
    EXPECT_EQ(due(QDate(2024, 3, 12))[0].body.section(QLatin1Char('\n'), 1), QStringLiteral("15 Mar 2024: ") + emotional);
}

TEST_F(DueRemindersTest, TwoRhythmsOnOneDayAreJoined)
{
    // A day on which two rhythms are critical, found by the definition.
    settings.daysAhead = ReminderSettings::kMaxDaysAhead;
    // Tries a start every 8 days over about 400 days with the widest window. The test stops at the
    // first day with two critical rhythms; FAIL is reached only when none turns up.
    for (int offset = 0; offset < 400; offset += 8) {
        for (const Reminder& r : due(QDate(2024, 3, 1).addDays(offset))) {
            for (const ReminderDay& day : r.days) {
                if (day.critical.rhythmCount() >= 2) {
                    QStringList names;
                    for (const Rhythm rhythm : kRhythms) {
                        // The expected text is rebuilt from the definition in the fixed order
                        // physical, emotional, intellectual, joined by '+'.
                        if (isCriticalDay(rhythm, day.critical.day, Algorithm::Ordinary))
                            names << rhythmAbbreviation(rhythm);
                    }
                    EXPECT_EQ(criticalRhythmsText(day.critical), names.join('+'));
                    EXPECT_TRUE(r.body.contains(names.join('+')));
                    return;
                }
            }
        }
    }
    FAIL() << "no day of two critical rhythms found";
}

TEST_F(DueRemindersTest, OnlyTheChosenProfilesAndOnlyDaysNotShownYet)
{
    settings.daysAhead = 7;
    const QDate today(2024, 3, 10);
    // Current index 0 selects Анна, index 1 selects Борис, and -1 falls back to the profile whose
    // Selected is set.
    EXPECT_EQ(due(today, 0).size(), 1u);
    EXPECT_EQ(due(today, 0)[0].name, QStringLiteral("Анна"));
    EXPECT_EQ(due(today, 1)[0].name, QStringLiteral("Борис"));
    // No current index: the marked profile.
    EXPECT_EQ(due(today, -1)[0].name, QStringLiteral("Анна"));

    settings.allProfiles = true;
    std::vector<Reminder> all = due(today);
    ASSERT_EQ(all.size(), 2u);
    // rememberShown records the reminder's days as shown; the next call leaves that profile out
    // until a new day is due.
    rememberShown(all[0], shown);
    all = due(today);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].name, QStringLiteral("Борис"));
    rememberShown(all[0], shown);
    EXPECT_TRUE(due(today).empty());
    // The next day brings only the day that has come into the window.
    const std::vector<Reminder> next = due(today.addDays(1));
    for (const Reminder& r : next)
        EXPECT_EQ(r.days.size(), 1u);

    // The same name with another birth date is another person.
    profiles.push_back(person(QStringLiteral("Анна"), QStringLiteral("05.03.2024")));
    EXPECT_EQ(due(today).size(), 1u);

    // With reminders turned off nothing is due, whatever is left unshown.
    settings.enabled = false;
    EXPECT_TRUE(due(today).empty());
}

TEST_F(DueRemindersTest, AProfileWithoutADateIsLeftOut)
{
    settings.allProfiles = true;
    settings.daysAhead = 7;
    // 31.02.2024 is no date; that profile is skipped, with no exception, while Борис is still
    // reminded.
    profiles[0].BirthDate = QStringLiteral("31.02.2024");
    const std::vector<Reminder> reminders = due(QDate(2024, 3, 10));
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].name, QStringLiteral("Борис"));
}

// The 90 calendar days are checked against isCriticalDay, isMinimumDay and isMaximumDay day by
// day. Within one date the kinds come in the order critical, minimum, maximum. A kind is listed
// only when at least one rhythm holds it.
TEST(CalendarDays, EveryKindOfDayByDefinitionInDateOrder)
{
    const QString birth = QStringLiteral("24.08.1995");
    const QDate from(2024, 3, 15);
    for (const Algorithm algorithm : {Algorithm::Ordinary, Algorithm::Refined}) {
        const std::vector<CalendarDay> days = calendarDaysAhead(QStringLiteral("Иван"), birth, from, 90, algorithm);
        std::vector<CalendarDay> expected;
        const std::int32_t start = computeDayNumber(birth, from);
        for (std::int32_t d = start; d < start + 90; ++d) {
            const QDate date = from.addDays(d - start);
            CalendarDay critical{date, CalendarDayKind::Critical, isCriticalDay(Rhythm::Physical, d, algorithm),
                                 isCriticalDay(Rhythm::Emotional, d, algorithm),
                                 isCriticalDay(Rhythm::Intellectual, d, algorithm), QString()};
            CalendarDay minimum{date, CalendarDayKind::Minimum, isMinimumDay(Rhythm::Physical, d, algorithm),
                                isMinimumDay(Rhythm::Emotional, d, algorithm),
                                isMinimumDay(Rhythm::Intellectual, d, algorithm), QString()};
            CalendarDay maximum{date, CalendarDayKind::Maximum, isMaximumDay(Rhythm::Physical, d, algorithm),
                                isMaximumDay(Rhythm::Emotional, d, algorithm),
                                isMaximumDay(Rhythm::Intellectual, d, algorithm), QString()};
            // An entry whose three flags are all false is not expected, matching the rule that
            // such days are not listed.
            for (const CalendarDay& day : {critical, minimum, maximum}) {
                if (day.physical || day.emotional || day.intellectual)
                    expected.push_back(day);
            }
        }
        ASSERT_EQ(days.size(), expected.size());
        for (std::size_t i = 0; i < days.size(); ++i) {
            EXPECT_EQ(days[i].date, expected[i].date) << i;
            EXPECT_EQ(days[i].kind, expected[i].kind) << i;
            EXPECT_EQ(std::tie(days[i].physical, days[i].emotional, days[i].intellectual),
                      std::tie(expected[i].physical, expected[i].emotional, expected[i].intellectual))
                << i;
        }
        EXPECT_GT(days.size(), 20u);
        // 90 days counted from `from` itself end at from.addDays(89), so no entry may fall later.
        EXPECT_EQ(days.back().date <= from.addDays(89), true);
    }
}

TEST(CalendarDays, TitlesAndLimits)
{
    // Born 01.03.2024, Ordinary: day 0 is critical for all three rhythms,
    // day 6 the physical maximum, day 17 its minimum.
    const QDate birth(2024, 3, 1);
    const std::vector<CalendarDay> days =
        calendarDaysAhead(QStringLiteral("Анна"), formatDateText(birth), birth, 18, Algorithm::Ordinary);
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.front().summary, QStringLiteral("Критический день: физ+эмо+инт (Анна)"));
    QStringList summaries;
    for (const CalendarDay& day : days)
        summaries << day.date.toString(QStringLiteral("dd ")) + day.summary;
    // Day 6 after a birth on the 1st is the 7th, and day 17 is the 18th, hence "07" and "18" here.
    EXPECT_TRUE(summaries.contains(QStringLiteral("07 Максимум активности: физ (Анна)"))) << summaries.join('|').toStdString();
    EXPECT_TRUE(summaries.contains(QStringLiteral("18 Минимум активности: физ (Анна)"))) << summaries.join('|').toStdString();

    {
        // In English a calendar entry has room for whole words.
        const test::LanguageScope english(Language::English);
        const std::vector<CalendarDay> inEnglish =
            calendarDaysAhead(QStringLiteral("Anna"), formatDateText(birth), birth, 18, Algorithm::Ordinary);
        QStringList titles;
        for (const CalendarDay& day : inEnglish)
            titles << day.date.toString(QStringLiteral("dd ")) + day.summary;
        EXPECT_EQ(inEnglish.front().summary,
                  QStringLiteral("Critical day: Physical + Emotional + Intellectual (Anna)"));
        EXPECT_TRUE(titles.contains(QStringLiteral("07 Physical high (Anna)"))) << titles.join('|').toStdString();
        EXPECT_TRUE(titles.contains(QStringLiteral("18 Physical low (Anna)"))) << titles.join('|').toStdString();
    }

    // A span of 0 days and one above kMaxCalendarDays are refused. kMaxCalendarDays itself is
    // accepted and ends no later than its last day.
    EXPECT_THROW(calendarDaysAhead("A", "01.01.1990", birth, 0, Algorithm::Ordinary), RangeError);
    EXPECT_THROW(calendarDaysAhead("A", "01.01.1990", birth, kMaxCalendarDays + 1, Algorithm::Ordinary), RangeError);
    EXPECT_EQ(calendarDaysAhead("A", "01.01.1990", birth, kMaxCalendarDays, Algorithm::Refined).back().date <=
                  birth.addDays(kMaxCalendarDays - 1),
              true);
    // An impossible birth date is thrown as DateConversionError, not skipped as it is for
    // reminders.
    EXPECT_THROW(calendarDaysAhead("A", "30.02.1990", birth, 5, Algorithm::Ordinary), DateConversionError);
}

} // namespace
