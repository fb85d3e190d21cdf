#pragma once
// The program's addresses, in one place. Reserved example domains until
// the project has real ones.
namespace velmora::links {

inline constexpr const char* kAuthorName = "Команда Velmora";
inline constexpr const char* kHomePage = "https://www.velmora.example.org";
inline constexpr const char* kWebSite = "https://velmora.example.org";
inline constexpr const char* kAuthorMail = "author@velmora.example.org";

} // namespace velmora::links
