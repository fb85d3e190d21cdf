#pragma once
// The program's addresses, in one place. Reserved example domains until
// the project has real ones.
#include <QCoreApplication>
#include <QString>

namespace velmora::links {

// As stored in the files the program writes (the table's template).
inline constexpr const char* kAuthorName = "Команда Velmora";
inline constexpr const char* kHomePage = "https://www.velmora.example.org";
inline constexpr const char* kWebSite = "https://velmora.example.org";
inline constexpr const char* kAuthorMail = "author@velmora.example.org";

// The author as a person reads it on the screen, in the program's language.
inline QString authorName()
{
    return QCoreApplication::translate("velmora::Links", "Команда Velmora");
}

} // namespace velmora::links
