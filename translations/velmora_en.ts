<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>velmora::CalendarExport</name>
    <message>
        <source>календарь кончается %1 — последним днём, который знает программа: в нём %2 дн. из %3</source>
        <translation>the calendar ends on %1, the last day the program knows: it holds %2 of %3 days</translation>
    </message>
</context>
<context>
    <name>velmora::CommandLine</name>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Показать версию программы и выйти.</source>
        <translation>Show the program version and exit.</translation>
    </message>
    <message>
        <source>Хранить данные в папке DIR (профили, настройки, логотипы, таблицы).</source>
        <translation>Keep the data in the folder DIR (profiles, settings, logos, tables).</translation>
    </message>
    <message>
        <source>Показать биоритмы дня в терминале, не открывая окна.</source>
        <translation>Show the day&apos;s biorhythms in the terminal without opening a window.</translation>
    </message>
    <message>
        <source>Записать HTML-таблицу на N дней, не открывая её, и вывести её путь.</source>
        <translation>Write an HTML table of N days without opening it, and print its path.</translation>
    </message>
    <message>
        <source>Профиль по имени (для --today, --table и --ics); по умолчанию выбранный.</source>
        <translation>The profile by name (for --today, --table and --ics); the selected one by default.</translation>
    </message>
    <message>
        <source>День в виде дд.мм.гггг (для --today и --table); по умолчанию сегодня.</source>
        <translation>The day as dd.mm.yyyy (for --today and --table); today by default.</translation>
    </message>
    <message>
        <source>Записать особые дни ближайших DAYS дней в календарь iCalendar (в файл --out или в стандартный вывод).</source>
        <translation>Write the special days of the next DAYS days as an iCalendar calendar (to the --out file or to the standard output).</translation>
    </message>
    <message>
        <source>Сохранить копию всех профилей с логотипами в FILE.</source>
        <translation>Save a copy of all profiles with their logos to FILE.</translation>
    </message>
    <message>
        <source>Файл таблицы (для --table; по умолчанию папка таблиц) или календаря (для --ics).</source>
        <translation>The file of the table (for --table; the tables folder by default) or of the calendar (for --ics).</translation>
    </message>
    <message>
        <source>Velmora — калькулятор биоритмов. Без параметров открывает окно программы.</source>
        <translation>Velmora, a biorhythm calculator. Without options it opens the program window.</translation>
    </message>
    <message>
        <source>--%1 и --%2 нельзя указывать вместе</source>
        <translation>--%1 and --%2 cannot be given together</translation>
    </message>
    <message>
        <source>--%1 не действует вместе с --%2</source>
        <translation>--%1 has no effect with --%2</translation>
    </message>
    <message>
        <source>--export-profiles: файл не указан</source>
        <translation>--export-profiles: no file given</translation>
    </message>
    <message>
        <source>--profile: имя профиля не указано</source>
        <translation>--profile: no profile name given</translation>
    </message>
    <message>
        <source>--out: файл не указан</source>
        <translation>--out: no file given</translation>
    </message>
    <message>
        <source>параметр --%1 указан больше одного раза</source>
        <translation>option --%1 is given more than once</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»; список параметров: velmora --help</source>
        <translation>unknown option &quot;%1&quot;; for the list of options: velmora --help</translation>
    </message>
    <message>
        <source>параметр %1 не принимает значения, а указано «%2»</source>
        <translation>option %1 takes no value, but &quot;%2&quot; is given</translation>
    </message>
    <message>
        <source>после %1 не указано значение %2</source>
        <translation>the value %2 is missing after %1</translation>
    </message>
    <message>
        <source>после %1 не указано значение</source>
        <translation>a value is missing after %1</translation>
    </message>
    <message>
        <source>командная строка не разобрана: %1</source>
        <translation>the command line cannot be read: %1</translation>
    </message>
    <message>
        <source>аргумент «%1» — не текст в кодировке UTF-8: имя файла или профиля с такими байтами не принимается</source>
        <translation>argument &quot;%1&quot; is not UTF-8 text: a file or profile name with these bytes is not accepted</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--data-dir: папка не указана</source>
        <translation>--data-dir: no folder given</translation>
    </message>
    <message>
        <source>--today и --table нельзя указывать вместе</source>
        <translation>--today and --table cannot be given together</translation>
    </message>
    <message>
        <source>--%1 действует только вместе с --today или --table</source>
        <translation>--%1 works only with --today or --table</translation>
    </message>
    <message>
        <source>--out действует только вместе с --table</source>
        <translation>--out works only with --table</translation>
    </message>
    <message>
        <source>--date: дата не указана</source>
        <translation>--date: no date given</translation>
    </message>
    <message>
        <source>Запуск: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>[параметры]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Параметры:</source>
        <translation>Options:</translation>
    </message>
</context>
<context>
    <name>velmora::HtmlTable</name>
    <message>
        <source>Таблицу на %1 составить нельзя: этот день раньше дня рождения (%2).</source>
        <translation>No table can start on %1: that day is before the birth date (%2).</translation>
    </message>
    <message>
        <source>Таблицу на %1 составить нельзя: таблица начинается не позже чем через 65535 дней (179 лет) после дня рождения (%2), то есть не позже %3.</source>
        <translation>No table can start on %1: a table starts at most 65535 days (179 years) after the birth date (%2), that is on %3 at the latest.</translation>
    </message>
    <message>
        <source>Больше 250 дней за раз мы не делаем!</source>
        <translation>A table holds at most 250 days at a time.</translation>
    </message>
    <message>
        <source>число дней таблицы — от 0 до %1, а не «%2»</source>
        <translation>the number of table days is from 0 to %1, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Для правильной работы данной функции необходимы файлы шаблонов *.inc или вручную заполненые все поля!</source>
        <translation>This needs the template files *.inc or every field filled in by hand.</translation>
    </message>
    <message>
        <source>Таблица строится на 0–%1 дней, а не на %2</source>
        <translation>A table holds 0 to %1 days, not %2</translation>
    </message>
    <message>
        <source>Не удаётся создать папку таблиц %1: %2</source>
        <translation>Cannot create the tables folder %1: %2</translation>
    </message>
    <message>
        <source>Ни одна таблица для удаления не найдена.</source>
        <translation>No tables to delete were found.</translation>
    </message>
    <message>
        <source>Удалить все созданые ранее таблицы?</source>
        <translation>Delete all tables made so far?</translation>
    </message>
    <message>
        <source>Удаление успешно выполнено!</source>
        <translation>The tables were deleted.</translation>
    </message>
    <message>
        <source>%1 и ещё %2</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Таблицы удалены, но папку %1 удалить не удалось: %2</source>
        <translation>The tables were deleted, but the folder %1 could not be removed: %2</translation>
    </message>
    <message>
        <source>Не все таблицы удалось удалить из папки %1: %2. Осталось: %3.</source>
        <translation>Not every table could be deleted from the folder %1: %2. Left: %3.</translation>
    </message>
    <message>
        <source>Таблицы удалены, но папка %1 осталась: в ней есть и другие файлы — %2.</source>
        <translation>The tables were deleted, but the folder %1 stays: it holds other files too: %2.</translation>
    </message>
</context>
<context>
    <name>velmora::ProfileExportCommand</name>
    <message>
        <source>нет ни одного профиля</source>
        <translation>there are no profiles</translation>
    </message>
</context>
<context>
    <name>velmora::ProgramLanguage</name>
    <message>
        <source>Не удаляется файл %1</source>
        <translation>Cannot remove the file %1</translation>
    </message>
</context>
<context>
    <name>velmora::Reminders</name>
    <message>
        <source>Сегодня критический день: %1 (%2)</source>
        <translation>Critical day today: %1 (%2)</translation>
    </message>
    <message>
        <source>Завтра критический день: %1 (%2)</source>
        <translation>Critical day tomorrow: %1 (%2)</translation>
    </message>
    <message>
        <source>Послезавтра критический день: %1 (%2)</source>
        <translation>Critical day the day after tomorrow: %1 (%2)</translation>
    </message>
    <message>
        <source>Критический день %1: %2 (%3)</source>
        <translation>Critical day on %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Сегодня, %1: %2</source>
        <translation>Today, %1: %2</translation>
    </message>
    <message>
        <source>Завтра, %1: %2</source>
        <translation>Tomorrow, %1: %2</translation>
    </message>
    <message>
        <source>Послезавтра, %1: %2</source>
        <translation>The day after tomorrow, %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Завтра</source>
        <translation>Tomorrow</translation>
    </message>
    <message>
        <source>Послезавтра</source>
        <translation>The day after tomorrow</translation>
    </message>
</context>
<context>
    <name>velmora::SingleInstance</name>
    <message>
        <source>не удалось создать папку %1: %2</source>
        <translation>cannot create the folder %1: %2</translation>
    </message>
    <message>
        <source>нет доступа к папке %1: %2</source>
        <translation>no access to the folder %1: %2</translation>
    </message>
    <message>
        <source>%1 — не папка, а ссылка или файл</source>
        <translation>%1 is a link or a file, not a folder</translation>
    </message>
    <message>
        <source>папка %1 принадлежит другому пользователю</source>
        <translation>the folder %1 belongs to another user</translation>
    </message>
    <message>
        <source>не удалось закрыть папку %1 для других: %2</source>
        <translation>cannot close the folder %1 to others: %2</translation>
    </message>
    <message>
        <source>защита от второго запуска отключена: %1</source>
        <translation>the guard against a second start is off: %1</translation>
    </message>
    <message>
        <source>второй запуск не сможет вызвать окно этой копии: %1</source>
        <translation>a second start cannot bring up this copy&apos;s window: %1</translation>
    </message>
    <message>
        <source>второй запуск узнаётся только в этом сеансе: %1</source>
        <translation>a second start is recognised in this session only: %1</translation>
    </message>
    <message>
        <source>нет папки %1</source>
        <translation>there is no folder %1</translation>
    </message>
    <message>
        <source>не удалось открыть файл блокировки %1: %2</source>
        <translation>cannot open the lock file %1: %2</translation>
    </message>
    <message>
        <source>не удалось заблокировать %1: %2</source>
        <translation>cannot lock %1: %2</translation>
    </message>
    <message>
        <source>файл блокировки %1 принадлежит другому пользователю</source>
        <translation>the lock file %1 belongs to another user</translation>
    </message>
</context>
<context>
    <name>velmora::StartUp</name>
    <message>
        <source>velmora: нет графического дисплея (не заданы DISPLAY и WAYLAND_DISPLAY), окно открыть нельзя; справка: velmora --help</source>
        <translation>velmora: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set), no window can be opened; help: velmora --help</translation>
    </message>
    <message>
        <source>на месте папки %1 лежит файл</source>
        <translation>there is a file where the folder %1 should be</translation>
    </message>
    <message>
        <source>нет права записи в папку %1</source>
        <translation>no permission to write to the folder %1</translation>
    </message>
    <message>
        <source>системе не удалось создать папку</source>
        <translation>the system could not create the folder</translation>
    </message>
    <message>
        <source>Не удалось создать папку данных %1: %2.</source>
        <translation>Cannot create the data folder %1: %2.</translation>
    </message>
</context>
<context>
    <name>velmora::Templates</name>
    <message>
        <source>Нет шаблона с именем %1</source>
        <translation>There is no template named %1</translation>
    </message>
    <message>
        <source>Шаблон %1 слишком велик: %2 байт, а шаблон может занимать не больше 1 МБ</source>
        <translation>The template %1 is too large: %2 bytes, and a template may take at most 1 MB</translation>
    </message>
</context>
<context>
    <name>velmora::TerminalAnswer</name>
    <message>
        <source>нет ни одного профиля: файл %1 не найден</source>
        <translation>there are no profiles: the file %1 is not found</translation>
    </message>
</context>
<context>
    <name>velmora::TerminalCommands</name>
    <message>
        <source>нет ни одного профиля</source>
        <translation>there are no profiles</translation>
    </message>
    <message>
        <source>профиль «%1» не найден</source>
        <translation>profile &quot;%1&quot; not found</translation>
    </message>
    <message>
        <source>«%1» — неправильная дата, нужна дд.мм.гггг</source>
        <translation>&quot;%1&quot; is not a valid date, dd.mm.yyyy is needed</translation>
    </message>
    <message>
        <source>Физическая</source>
        <translation>Physical</translation>
    </message>
    <message>
        <source>Эмоциональная</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Интелектуальная</source>
        <translation>Intellectual</translation>
    </message>
    <message>
        <source>в списке нет экстремума ритма «%1»</source>
        <translation>the list holds no extreme of the rhythm &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1, обычный алгоритм</source>
        <translation>%1, ordinary algorithm</translation>
    </message>
    <message>
        <source>%1, уточнённый алгоритм</source>
        <translation>%1, refined algorithm</translation>
    </message>
    <message>
        <source>   мин %1   макс %2</source>
        <translation>   min %1   max %2</translation>
    </message>
    <message>
        <source>Критический день: %1</source>
        <translation>Critical day: %1</translation>
    </message>
    <message>
        <source>календарь не выведен в стандартный вывод: %1</source>
        <translation>the calendar was not written to the standard output: %1</translation>
    </message>
</context>
<context>
    <name>velmora::TerminalStartUp</name>
    <message>
        <source>velmora: ответ не выведен в стандартный вывод: %1</source>
        <translation>velmora: the answer was not written to the standard output: %1</translation>
    </message>
    <message>
        <source>velmora: не загружается часть программы с окнами %1: %2</source>
        <translation>velmora: cannot load the program&apos;s windows part %1: %2</translation>
    </message>
</context>
</TS>
