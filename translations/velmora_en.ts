<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>velmora::AboutDialog</name>
    <message>
        <source>О программе</source>
        <translation>About Velmora</translation>
    </message>
    <message>
        <source>Программа вычисления биоритмов</source>
        <translation>Biorhythm calculator</translation>
    </message>
    <message>
        <source>Версия: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Автор: %1</source>
        <translation>Author: %1</translation>
    </message>
    <message>
        <source>Домашняя страница: %1</source>
        <translation>Home page: %1</translation>
    </message>
    <message>
        <source>Сайт программы: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Да !</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velmora::Application</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>velmora::Autostart</name>
    <message>
        <source>Не удаётся записать элемент автозагрузки %1: %2</source>
        <translation>Cannot write the autostart entry %1: %2</translation>
    </message>
    <message>
        <source>Не удалось записать элемент автозагрузки. %1</source>
        <translation>The autostart entry was not written. %1</translation>
    </message>
    <message>
        <source>Не удаётся удалить элемент автозагрузки %1: %2</source>
        <translation>Cannot remove the autostart entry %1: %2</translation>
    </message>
    <message>
        <source>на месте папки %1 находится файл</source>
        <translation>there is a file where the folder %1 should be</translation>
    </message>
    <message>
        <source>Биоритмы на сегодня</source>
        <translation>Today’s biorhythms</translation>
    </message>
</context>
<context>
    <name>velmora::BackupPreviewDialog</name>
    <message>
        <source>Загрузить из копии</source>
        <translation>Restore Profiles from Backup</translation>
    </message>
    <message>
        <source>Копия: %1</source>
        <translation>Backup: %1</translation>
    </message>
    <message>
        <source>Будут добавлены (%1):</source>
        <translation>To be added (%1):</translation>
    </message>
    <message>
        <source>Уже есть, пропускаются — то же имя и дата рождения (%1):</source>
        <translation>Already present, skipped — same name and birth date (%1):</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>velmora::Calc</name>
    <message>
        <source>Творческий ритм есть только в обычном алгоритме</source>
        <translation>The creative rhythm exists only in the ordinary algorithm</translation>
    </message>
    <message>
        <source>У творческого ритма нет уровня на панели дня</source>
        <translation>The creative rhythm has no level on the day panel</translation>
    </message>
    <message>
        <source>Просматриваемая дата неправильна</source>
        <translation>The viewed date is invalid</translation>
    </message>
    <message>
        <source>У дня номер %1 нет следующего дня</source>
        <translation>Day number %1 has no next day</translation>
    </message>
    <message>
        <source>Значение вне диапазона 64-разрядных целых чисел</source>
        <translation>The value is outside the range of 64-bit integers</translation>
    </message>
    <message>
        <source>Значение %1 вне диапазона 32-разрядных целых чисел</source>
        <translation>The value %1 is outside the range of 32-bit integers</translation>
    </message>
    <message>
        <source>Значение %1 вне диапазона от 0 до 65535</source>
        <translation>The value %1 is outside the range 0 to 65535</translation>
    </message>
</context>
<context>
    <name>velmora::CalendarDays</name>
    <message>
        <source>Критический день: %1 (%2)</source>
        <translation>Critical day: %1 (%2)</translation>
    </message>
    <message>
        <source>Минимум активности: %1 (%2)</source>
        <translation>%1 low (%2)</translation>
    </message>
    <message>
        <source>Максимум активности: %1 (%2)</source>
        <translation>%1 high (%2)</translation>
    </message>
    <message>
        <source>число дней календаря — от 1 до %1, а не «%2»</source>
        <translation>the number of calendar days is 1 to %1, not “%2”</translation>
    </message>
    <message>
        <source>физ</source>
        <translation>Physical</translation>
    </message>
    <message>
        <source>эмо</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>инт</source>
        <translation>Intellectual</translation>
    </message>
    <message>
        <source>+</source>
        <comment>between the rhythms of one day</comment>
        <translation> + </translation>
    </message>
</context>
<context>
    <name>velmora::CalendarDaysReading</name>
    <message>
        <source>%1, предыдущий месяц</source>
        <translation>%1, previous month</translation>
    </message>
    <message>
        <source>%1, следующий месяц</source>
        <translation>%1, next month</translation>
    </message>
</context>
<context>
    <name>velmora::CalendarExport</name>
    <message>
        <source>календарь кончается %1 — последним днём, который знает программа: в нём %2 дн. из %3</source>
        <translation>the calendar ends on %1, the last day the program knows: it holds %2 of %3 days</translation>
    </message>
</context>
<context>
    <name>velmora::ColorSchemeDialog</name>
    <message>
        <source>Выберите цвета:</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Цвет фона</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Цвет текста (и осей графика)</source>
        <translation>Text color (and graph axes)</translation>
    </message>
    <message>
        <source>Цвет Физического показателя</source>
        <translation>Physical color</translation>
    </message>
    <message>
        <source>Цвет Эмоционального показателя</source>
        <translation>Emotional color</translation>
    </message>
    <message>
        <source>Цвет Интелектуального показателя</source>
        <translation>Intellectual color</translation>
    </message>
    <message>
        <source>Цвет Творческого показателя</source>
        <translation>Creative color</translation>
    </message>
    <message>
        <source>Использовать цветные подписи</source>
        <translation>Use colored labels</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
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
        <translation>Back up all profiles with their logos to FILE.</translation>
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
    <name>velmora::CompareDialog</name>
    <message>
        <source>Сравнение биоритмов двух людей</source>
        <translation>Compare the Biorhythms of Two People</translation>
    </message>
    <message>
        <source>Первый профиль</source>
        <translation>First profile</translation>
    </message>
    <message>
        <source>Второй профиль</source>
        <translation>Second profile</translation>
    </message>
    <message>
        <source>Совмес­тимость</source>
        <translation>Compatibility</translation>
    </message>
    <message>
        <source>физической</source>
        <translation>Physical</translation>
    </message>
    <message>
        <source>эмоциональной</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>интелектуальной</source>
        <translation>Intellectual</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>velmora::Compatibility</name>
    <message>
        <source>Разница в днях слишком велика для сравнения: %1</source>
        <translation>The difference in days is too large to compare: %1</translation>
    </message>
    <message numerus="yes">
        <source>Разница в %n дней</source>
        <translation>
            <numerusform>%Ln day apart</numerusform>
            <numerusform>%Ln days apart</numerusform>
        </translation>
    </message>
    <message>
        <source>Разница в днях не может быть отрицательной: %1</source>
        <translation>The difference in days cannot be negative: %1</translation>
    </message>
    <message>
        <source>Для творческого ритма нет графика совместимости</source>
        <translation>The creative rhythm has no compatibility chart</translation>
    </message>
</context>
<context>
    <name>velmora::DailyCompanion</name>
    <message>
        <source>Сохранить копию профилей</source>
        <translation>Back Up Profiles</translation>
    </message>
    <message>
        <source>Загрузить из копии</source>
        <translation>Restore Profiles from Backup</translation>
    </message>
    <message>
        <source>Экспорт в календарь</source>
        <translation>Export to Calendar</translation>
    </message>
    <message>
        <source>Копия профилей Velmora (*.velmora-profiles);;Все файлы (*)</source>
        <translation>Velmora profiles backup (*.velmora-profiles);;All files (*)</translation>
    </message>
    <message>
        <source>Календарь iCalendar (*.ics);;Все файлы (*)</source>
        <translation>iCalendar calendar (*.ics);;All files (*)</translation>
    </message>
    <message numerus="yes">
        <source>Ещё у %n профилей критические дни</source>
        <translation>
            <numerusform>%n more profile has critical days</numerusform>
            <numerusform>%n more profiles have critical days</numerusform>
        </translation>
    </message>
    <message>
        <source>velmora-профили-%1.velmora-profiles</source>
        <comment>suggested file name</comment>
        <translation>velmora-profiles-%1.velmora-profiles</translation>
    </message>
    <message>
        <source>Копия профилей (%1) сохранена в файл %2</source>
        <translation>The profiles backup (%1) has been saved to %2</translation>
    </message>
    <message>
        <source>Копия %1 не загружена: %2.</source>
        <translation>The backup %1 was not loaded: %2.</translation>
    </message>
    <message>
        <source>Из копии добавлено профилей: %1, пропущено (такие уже есть): %2.</source>
        <translation>Profiles added from the backup: %1, skipped (already present): %2.</translation>
    </message>
    <message numerus="yes">
        <source>Особые дни (%n дней с %1) записаны в календарь %2</source>
        <translation>
            <numerusform>Special days (%n day from %1) have been written to the calendar %2</numerusform>
            <numerusform>Special days (%n days from %1) have been written to the calendar %2</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Сохранить копию профилей…</source>
        <translation>&amp;Back Up Profiles…</translation>
    </message>
    <message>
        <source>&amp;Загрузить из копии…</source>
        <translation>&amp;Restore Profiles from Backup…</translation>
    </message>
    <message>
        <source>&amp;Напоминания…</source>
        <translation>&amp;Reminders…</translation>
    </message>
    <message>
        <source>&amp;Экспорт в календарь (.ics)…</source>
        <translation>&amp;Export to Calendar (.ics)…</translation>
    </message>
</context>
<context>
    <name>velmora::DateField</name>
    <message>
        <source>Календарь</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Это не дата. Введите дату в виде дд.мм.гггг, например 24.08.1995.</source>
        <translation>This is not a date. Enter the date as dd.mm.yyyy, for example 24.08.1995.</translation>
    </message>
</context>
<context>
    <name>velmora::DateText</name>
    <message>
        <source>Месяца номер %1 нет</source>
        <translation>There is no month number %1</translation>
    </message>
    <message>
        <source>«%1» — неправильная дата</source>
        <translation>“%1” is not a valid date</translation>
    </message>
    <message>
        <source>Дня недели номер %1 нет</source>
        <translation>There is no weekday number %1</translation>
    </message>
</context>
<context>
    <name>velmora::DayPanel</name>
    <message>
        <source>Двойной клик мышью - переключение полный &lt;-&gt; сокращеный вид.</source>
        <translation>Double-click to switch between the full and the compact view.</translation>
    </message>
    <message>
        <source>физической</source>
        <translation>Physical</translation>
    </message>
    <message>
        <source>эмоциональной</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>интелектуальной</source>
        <translation>Intellectual</translation>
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
        <source>Интеллектуальная</source>
        <translation>Intellectual</translation>
    </message>
    <message>
        <source>%1: нет значения</source>
        <translation>%1: no value</translation>
    </message>
    <message>
        <source>%1: %2, растёт</source>
        <translation>%1: %2, rising</translation>
    </message>
    <message>
        <source>%1: %2, падает</source>
        <translation>%1: %2, falling</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopOpener</name>
    <message>
        <source>Не удалось открыть файл: в системе не нашлось программы, которая его откроет (её даёт, например, пакет xdg-utils).<byte value="xd"/>Файл лежит здесь: %1</source>
        <translation>Could not open the file: the system has no program to open it (the xdg-utils package, for example, provides one).<byte value="xd"/>The file is here: %1</translation>
    </message>
    <message>
        <source>Не удалось открыть %1: в системе не нашлось программы для таких адресов (её даёт, например, пакет xdg-utils).</source>
        <translation>Could not open %1: the system has no program for such addresses (the xdg-utils package, for example, provides one).</translation>
    </message>
</context>
<context>
    <name>velmora::FileIo</name>
    <message>
        <source>Не удаётся открыть файл %1: это ссылка на %2, а его нет (нет папки %3 — не подключён диск?)</source>
        <translation>Cannot open the file %1: it is a link to %2, which does not exist (the folder %3 is missing: is the drive not mounted?)</translation>
    </message>
    <message>
        <source>Не удаётся открыть файл %1: это ссылка на %2, а его нет</source>
        <translation>Cannot open the file %1: it is a link to %2, which does not exist</translation>
    </message>
    <message>
        <source>Не удаётся открыть файл %1: %2</source>
        <translation>Cannot open the file %1: %2</translation>
    </message>
    <message>
        <source>Ошибка чтения файла %1: %2</source>
        <translation>Error reading the file %1: %2</translation>
    </message>
    <message>
        <source>На месте файла %1 находится папка</source>
        <translation>There is a folder where the file %1 should be</translation>
    </message>
    <message>
        <source>%1 — не обычный файл (канал, устройство или сокет); такие файлы не читаются</source>
        <translation>%1 is not a regular file (a pipe, a device or a socket); such files are not read</translation>
    </message>
    <message>
        <source>Файл %1 слишком велик: %2 байт, а допускается не больше %3</source>
        <translation>The file %1 is too large: %2 bytes, while at most %3 are allowed</translation>
    </message>
    <message>
        <source>Файл %1 слишком велик: %2 байт</source>
        <translation>The file %1 is too large: %2 bytes</translation>
    </message>
    <message>
        <source>Файл %1 не записан: это ссылка на %2, а его нет (нет папки %3 — не подключён диск?). Ссылка оставлена как есть.</source>
        <translation>The file %1 was not written: it is a link to %2, which does not exist (the folder %3 is missing: is the drive not mounted?). The link was left as it is.</translation>
    </message>
    <message>
        <source>Файл %1 не записан: это ссылка на %2, а его нет. Ссылка оставлена как есть.</source>
        <translation>The file %1 was not written: it is a link to %2, which does not exist. The link was left as it is.</translation>
    </message>
    <message>
        <source>Не удаётся записать файл %1: на его месте находится папка</source>
        <translation>Cannot write the file %1: there is a folder in its place</translation>
    </message>
    <message>
        <source>Не удаётся записать файл %1: на его месте не обычный файл</source>
        <translation>Cannot write the file %1: there is something other than a regular file in its place</translation>
    </message>
    <message>
        <source>Не удаётся записать файл %1: имя файла длиннее %2 байт</source>
        <translation>Cannot write the file %1: the file name is longer than %2 bytes</translation>
    </message>
    <message>
        <source>Не удаётся записать файл %1: папки %2 нет</source>
        <translation>Cannot write the file %1: the folder %2 does not exist</translation>
    </message>
    <message>
        <source>Не удаётся записать файл %1: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>Ошибка записи файла %1 (запись): %2</source>
        <translation>Error writing the file %1: %2</translation>
    </message>
    <message>
        <source>Ошибка записи файла %1 (сброс на диск): %2</source>
        <translation>Error writing the file %1 (flushing it to the disk): %2</translation>
    </message>
    <message>
        <source>Ошибка записи файла %1 (проверка): %2</source>
        <translation>Error writing the file %1 (checking it): %2</translation>
    </message>
    <message>
        <source>Ошибка записи файла %1: записано %2 байт из %3</source>
        <translation>Error writing the file %1: %2 of %3 bytes written</translation>
    </message>
    <message>
        <source>Ошибка записи файла %1 (закрытие): %2</source>
        <translation>Error writing the file %1 (closing it): %2</translation>
    </message>
    <message>
        <source>Ошибка записи файла %1 (замена): %2</source>
        <translation>Error writing the file %1 (replacing the old one): %2</translation>
    </message>
    <message>
        <source>Файл %1 записан, но папку %2 не удалось сбросить на диск: %3</source>
        <translation>The file %1 was written, but the folder %2 could not be flushed to the disk: %3</translation>
    </message>
    <message>
        <source>это ссылка на %1, а его нет (нет папки %2 — не подключён диск?)</source>
        <translation>it is a link to %1, which does not exist (the folder %2 is missing: is the drive not mounted?)</translation>
    </message>
    <message>
        <source>это ссылка на %1, а его нет</source>
        <translation>it is a link to %1, which does not exist</translation>
    </message>
    <message>
        <source>на месте папки %1 находится файл</source>
        <translation>there is a file where the folder %1 should be</translation>
    </message>
    <message>
        <source>папки %1 нет</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>the disk quota is exceeded</translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>читающая программа закрыла канал</source>
        <translation>the reading program closed the pipe</translation>
    </message>
    <message>
        <source>поток закрыт</source>
        <translation>the stream is closed</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>Файл %1 не удалён: %2.</source>
        <translation>The file %1 was not removed: %2.</translation>
    </message>
</context>
<context>
    <name>velmora::GraphArea</name>
    <message>
        <source>График</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Стрелки влево и вправо, Home и End выбирают день; вверх и вниз — уровень</source>
        <translation>Left and Right arrows, Home and End choose the day; Up and Down the level</translation>
    </message>
</context>
<context>
    <name>velmora::GraphWindow</name>
    <message>
        <source>Графическая интерпретация биоритмов</source>
        <translation>Biorhythm Graph</translation>
    </message>
    <message>
        <source>Физическая активность</source>
        <translation>Physical</translation>
    </message>
    <message>
        <source>Эмоциональная активность</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Интелектуальная активность</source>
        <translation>Intellectual</translation>
    </message>
    <message>
        <source>Творческая активность (интуиция)  -  Только для обычного алгоритма</source>
        <translation>Creative (intuition)  -  ordinary algorithm only</translation>
    </message>
    <message>
        <source>Творческая активность (интуиция)</source>
        <translation>Creative (intuition)</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Не удаётся записать картинку %1</source>
        <translation>Cannot write the image %1</translation>
    </message>
    <message>
        <source>Картинка PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Биоритмы %1.png</source>
        <translation>Biorhythms %1.png</translation>
    </message>
    <message>
        <source>Сохранить как картинку</source>
        <translation>Save as Image</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>&amp;Сохранить как картинку…</source>
        <translation>Save as &amp;Image…</translation>
    </message>
    <message>
        <source>&amp;Печать…</source>
        <translation>&amp;Print…</translation>
    </message>
</context>
<context>
    <name>velmora::HalfPeriods</name>
    <message>
        <source>У творческого ритма нет половины периода в целых долях дня</source>
        <translation>The creative rhythm has no half period in whole fractions of a day</translation>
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
    <message>
        <source>Папка таблиц %1 не годится: %2.</source>
        <translation>The tables folder %1 cannot be used: %2.</translation>
    </message>
    <message>
        <source>Неизвестный</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Ближайший минимум биоритмов - </source>
        <translation>Next biorhythm low: </translation>
    </message>
    <message>
        <source>Ближайший максимум биоритмов - </source>
        <translation>Next biorhythm high: </translation>
    </message>
    <message numerus="yes">
        <source>Биоритмы (%1 на %n дней) </source>
        <translation>
            <numerusform>Biorhythms (%1, %n day) </numerusform>
            <numerusform>Biorhythms (%1, %n days) </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::Links</name>
    <message>
        <source>Команда Velmora</source>
        <translation>The Velmora team</translation>
    </message>
</context>
<context>
    <name>velmora::Logos</name>
    <message>
        <source>Больше %1 логотипов хранить нельзя</source>
        <translation>No more than %1 logos can be kept</translation>
    </message>
    <message>
        <source>Файл %1 не является рисунком BMP: рисунок обрезан</source>
        <translation>The file %1 is not a BMP picture: the picture is cut short</translation>
    </message>
    <message>
        <source>Файл %1 не является рисунком BMP: %2</source>
        <translation>The file %1 is not a BMP picture: %2</translation>
    </message>
    <message>
        <source>Не удалось загрузить логотипы:
%1</source>
        <translation>Some logos could not be loaded:
%1</translation>
    </message>
    <message numerus="yes">
        <source>Не удалось загрузить логотипы из папки %1 — всего %n файлов. Первые %2:
%3
Остальные тоже пропущены.</source>
        <translation>
            <numerusform>Could not load logos from the folder %1: %n file in all. The first %2:
%3
The others were skipped too.</numerusform>
            <numerusform>Could not load logos from the folder %1: %n files in all. The first %2:
%3
The others were skipped too.</numerusform>
        </translation>
    </message>
    <message>
        <source>Не удалось подготовить рисунок %1</source>
        <translation>Could not prepare the picture %1</translation>
    </message>
    <message>
        <source>Файл логотипа (%1) должен быть размера 24х24.</source>
        <translation>The logo file (%1) must be 24×24 pixels.</translation>
    </message>
    <message>
        <source>Не могу создать каталог для логотипов!</source>
        <translation>Cannot create the logo folder!</translation>
    </message>
    <message>
        <source>Логотипов уже %1 — больше добавить нельзя. Выберите один из имеющихся.</source>
        <translation>There are already %1 logos; no more can be added. Choose one of them.</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>Профиль</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Добавить профиль</source>
        <translation>Add profile</translation>
    </message>
    <message>
        <source>Особые дни</source>
        <translation>Special days</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Сравнение</source>
        <translation>Compatibility</translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Действие</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Пользователи</source>
        <translation>&amp;Profiles</translation>
    </message>
    <message>
        <source>&amp;Настройка</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Язык интерфейса программы</source>
        <translation>The language of the program</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Язык интерфейса изменится при следующем запуске программы.</source>
        <translation>The interface language will change the next time the program starts.</translation>
    </message>
    <message>
        <source>Закрыть программу без сохранения?</source>
        <translation>Close the program without saving?</translation>
    </message>
    <message>
        <source>файл профилей %1 изменён другой программой и не перезаписан; профили программы сохранены в %2</source>
        <translation>the profiles file %1 was changed by another program and was not overwritten; the program&apos;s profiles were saved to %2</translation>
    </message>
    <message>
        <source>Файл профилей изменён другой программой:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Оставить то, что сейчас в программе (файл на диске будет заменён), или взять файл с диска?</source>
        <translation>The profiles file was changed by another program:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Keep what is in the program now (the file on disk will be replaced), or take the file from disk?</translation>
    </message>
    <message>
        <source>Файл настроек изменён другой программой:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Оставить то, что сейчас в программе (файл на диске будет заменён), или взять файл с диска?</source>
        <translation>The settings file was changed by another program:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Keep what is in the program now (the file on disk will be replaced), or take the file from disk?</translation>
    </message>
    <message>
        <source>Оставить свои</source>
        <translation>Keep mine</translation>
    </message>
    <message>
        <source>Взять с диска</source>
        <translation>Take from disk</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Необходимо минимум ДВА профиля пользователя!</source>
        <translation>Compatibility needs two profiles. Add another profile first.</translation>
    </message>
    <message>
        <source>Установить все настройки по умолчанию?<byte value="xd"/>Всё внесёные вами изменения (включая даты рождения) будут потеряны</source>
        <translation>Reset all settings to their defaults?<byte value="xd"/>All your changes (birth dates included) will be lost</translation>
    </message>
    <message>
        <source>Возникла ошибка при удалении файлов конфигурации!</source>
        <translation>The configuration files could not be deleted!</translation>
    </message>
    <message>
        <source>Файлы конфигурации удалены!<byte value="xd"/>Перезапустите программу</source>
        <translation>The configuration files have been deleted!<byte value="xd"/>Restart the program</translation>
    </message>
    <message>
        <source>Файл помощи (%1) не найден!</source>
        <translation>The help file (%1) was not found!</translation>
    </message>
    <message>
        <source>Последнего удалить нельзя!</source>
        <translation>The last profile cannot be deleted!</translation>
    </message>
    <message>
        <source>Файл профилей %1 не был прочитан при запуске программы. Чтобы не потерять то, что в нём есть, программа его не перезаписывает, и профили (%2) не сохранены.</source>
        <translation>The profiles file %1 was not read when the program started. So as not to lose what it holds, the program does not overwrite it, and the profiles (%2) have not been saved.</translation>
    </message>
    <message>
        <source>Файл профилей %1 не был прочитан при запуске программы (%2). Чтобы не потерять то, что в нём есть, программа его не перезаписывает, и профили (%3) не сохранены.</source>
        <translation>The profiles file %1 was not read when the program started (%2). So as not to lose what it holds, the program does not overwrite it, and the profiles (%3) have not been saved.</translation>
    </message>
    <message>
        <source>Они сохранены в файл %1.</source>
        <translation>They have been saved to the file %1.</translation>
    </message>
    <message>
        <source>Сохранить профили в другой файл?</source>
        <translation>Save the profiles to another file?</translation>
    </message>
    <message>
        <source>Сохранить профили</source>
        <translation>Save profiles</translation>
    </message>
    <message>
        <source>Профили (*.qdn)</source>
        <translation>Profiles (*.qdn)</translation>
    </message>
    <message>
        <source>Этот файл не был прочитан и не перезаписывается. Выберите другой файл.</source>
        <translation>This file was not read and is not overwritten. Choose another file.</translation>
    </message>
    <message>
        <source>Закрыть программу, не сохраняя профили?</source>
        <translation>Close the program without saving the profiles?</translation>
    </message>
    <message>
        <source>Velmora! | %1 | Закрытие через %2</source>
        <translation>Velmora! | %1 | Closing in %2</translation>
    </message>
    <message>
        <source>Профилей уже %1: больше программа не хранит.</source>
        <translation>There are %1 profiles already: the program keeps no more.</translation>
    </message>
    <message>
        <source>&amp;Сравнение</source>
        <translation>&amp;Compatibility</translation>
    </message>
    <message>
        <source>&amp;Особые дни</source>
        <translation>&amp;Special Days</translation>
    </message>
    <message>
        <source>&amp;График</source>
        <translation>&amp;Graph</translation>
    </message>
    <message>
        <source>HTML - &amp;Таблица</source>
        <translation>HTML &amp;Table…</translation>
    </message>
    <message>
        <source>&amp;Удалить таблицы</source>
        <translation>&amp;Delete Tables…</translation>
    </message>
    <message>
        <source>&amp;Полный</source>
        <translation>&amp;Full</translation>
    </message>
    <message>
        <source>&amp;Сокращёный</source>
        <translation>&amp;Compact</translation>
    </message>
    <message>
        <source>&amp;Новый профиль</source>
        <translation>&amp;New Profile…</translation>
    </message>
    <message>
        <source>&amp;Редактор профиля</source>
        <translation>&amp;Edit Profile…</translation>
    </message>
    <message>
        <source>&amp;Удалить профиль</source>
        <translation>&amp;Delete Profile…</translation>
    </message>
    <message>
        <source>Авто&amp;загрузка</source>
        <translation>&amp;Start at Login</translation>
    </message>
    <message>
        <source>&amp;Выход через</source>
        <translation>&amp;Close Compact View After</translation>
    </message>
    <message>
        <source>&amp;Алгоритм</source>
        <translation>&amp;Algorithm</translation>
    </message>
    <message>
        <source>&amp;Обычный</source>
        <translation>&amp;Ordinary</translation>
    </message>
    <message>
        <source>&amp;Уточнённый</source>
        <translation>&amp;Refined</translation>
    </message>
    <message>
        <source>&amp;Цветовая гама</source>
        <translation>C&amp;olors…</translation>
    </message>
    <message>
        <source>&amp;Таблица на...</source>
        <translation>&amp;Table Length</translation>
    </message>
    <message>
        <source>&amp;Сбросить все</source>
        <translation>R&amp;eset All Settings…</translation>
    </message>
    <message>
        <source>&amp;Системный</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;Содержание</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>Сайт &amp;программы</source>
        <translation>&amp;Website</translation>
    </message>
    <message>
        <source>&amp;Написать автору</source>
        <translation>Contact the &amp;Author…</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>A&amp;bout Velmora…</translation>
    </message>
    <message>
        <source>&amp;Создать</source>
        <translation>&amp;New…</translation>
    </message>
    <message>
        <source>&amp;Редактировать</source>
        <translation>&amp;Edit…</translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation>&amp;Delete…</translation>
    </message>
    <message>
        <source>Хотите удалить выбраную запись?</source>
        <comment>a translation may hold %1, the profile&apos;s name</comment>
        <translation>Delete the profile “%1”?</translation>
    </message>
    <message>
        <source>Закрытие через %1</source>
        <translation>Closing in %1</translation>
    </message>
</context>
<context>
    <name>velmora::MessageBoxPrompter</name>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>velmora::OutputTarget</name>
    <message>
        <source>это файл данных программы или место для него (папка %1); туда ничего не записывается</source>
        <translation>it is a data file of the program or a place for one (the folder %1); nothing is written there</translation>
    </message>
    <message>
        <source>на этом месте находится папка</source>
        <translation>there is a folder in its place</translation>
    </message>
    <message>
        <source>это не обычный файл, а канал, устройство или сокет; файл туда не записывается</source>
        <translation>it is not a regular file but a pipe, a device or a socket; no file is written there</translation>
    </message>
    <message>
        <source>это файл самой программы (%1)</source>
        <translation>it is the program file itself (%1)</translation>
    </message>
    <message>
        <source>это часть программы (%1)</source>
        <translation>it is a part of the program (%1)</translation>
    </message>
    <message>
        <source>это тот же файл, что файл данных программы %1 (жёсткая ссылка); туда ничего не записывается</source>
        <translation>it is the same file as the program’s data file %1 (a hard link); nothing is written there</translation>
    </message>
    <message>
        <source>файл защищён от записи, он не заменён</source>
        <translation>the file is write-protected; it was not replaced</translation>
    </message>
    <message>
        <source>Файл %1 не записан: %2.</source>
        <translation>The file %1 was not written: %2.</translation>
    </message>
    <message>
        <source>это папка самой программы (%1); туда ничего не записывается</source>
        <translation>it is a folder of the program itself (%1); nothing is written there</translation>
    </message>
</context>
<context>
    <name>velmora::PagePrinting</name>
    <message>
        <source>Не удаётся начать печать</source>
        <translation>Cannot start printing</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>velmora::Painters</name>
    <message>
        <source>недели</source>
        <translation>weeks</translation>
    </message>
</context>
<context>
    <name>velmora::ProfileBackup</name>
    <message>
        <source>файл повреждён: в конце нет строки контрольной суммы (файл обрезан или дописан)</source>
        <translation>the file is damaged: the checksum line at its end is missing (the file was cut short or added to)</translation>
    </message>
    <message>
        <source>%1 МБ</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>в копии больше %1 профилей, а больше программа не загружает</source>
        <translation>the backup holds more than %1 profiles, more than the program loads</translation>
    </message>
    <message>
        <source>логотип %1 больше %2 КБ, а рисунок 24х24 столько не занимает</source>
        <translation>logo %1 is larger than %2 KB, more than a 24×24 picture takes</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>неверная запись %XX</source>
        <translation>invalid %XX escape</translation>
    </message>
    <message>
        <source>текст не в UTF-8</source>
        <translation>the text is not UTF-8</translation>
    </message>
    <message>
        <source>«%1» — не число от %2 до %3</source>
        <translation>“%1” is not a number from %2 to %3</translation>
    </message>
    <message>
        <source>профиль %1: имя пустое</source>
        <translation>profile %1: the name is empty</translation>
    </message>
    <message>
        <source>профиль %1 («%2»): в имени управляющий знак (табуляция, перевод строки и т. п.)</source>
        <translation>profile %1 (“%2”): the name holds a control character (a tab, a line break or the like)</translation>
    </message>
    <message>
        <source>профиль %1: имя содержит знак «%2», который нельзя сохранить в файле профилей</source>
        <translation>profile %1: the name holds the character “%2”, which the profile file cannot store</translation>
    </message>
    <message>
        <source>профиль %1: имя длиннее %2 знаков</source>
        <translation>profile %1: the name is longer than %2 characters</translation>
    </message>
    <message>
        <source>профиль %1 («%2»): дата рождения: %3</source>
        <translation>profile %1 (“%2”): birth date: %3</translation>
    </message>
    <message>
        <source>это не копия профилей Velmora</source>
        <translation>this is not a Velmora profile backup</translation>
    </message>
    <message>
        <source>файл повреждён: неверная строка заголовка</source>
        <translation>the file is damaged: invalid header line</translation>
    </message>
    <message>
        <source>копия сделана более новой версией Velmora (формат %1), а эта версия читает формат %2</source>
        <translation>the backup was made by a newer version of Velmora (format %1), while this version reads format %2</translation>
    </message>
    <message>
        <source>файл повреждён: контрольная сумма не сходится</source>
        <translation>the file is damaged: the checksum does not match</translation>
    </message>
    <message>
        <source>логотипы не по возрастанию номеров</source>
        <translation>the logos are not in ascending order of their numbers</translation>
    </message>
    <message>
        <source>рисунок логотипа %1 записан с ошибкой</source>
        <translation>the picture of logo %1 is written with an error</translation>
    </message>
    <message>
        <source>логотип %1 — не рисунок BMP или рисунок обрезан</source>
        <translation>logo %1 is not a BMP picture or the picture is cut short</translation>
    </message>
    <message>
        <source>логотип %1 не размера 24х24</source>
        <translation>logo %1 is not 24×24 pixels</translation>
    </message>
    <message>
        <source>неизвестная запись</source>
        <translation>unknown record</translation>
    </message>
    <message>
        <source>в копии нет ни одного профиля</source>
        <translation>the backup holds no profile</translation>
    </message>
    <message>
        <source>профиль «%1» ссылается на логотип %2, которого нет в копии</source>
        <translation>profile “%1” refers to logo %2, which is not in the backup</translation>
    </message>
    <message>
        <source>Копия %1 не загружена: файл больше %2 (%3 байт), а копия профилей столько не занимает.</source>
        <translation>The backup %1 was not loaded: the file is larger than %2 (%3 bytes), more than a profile backup takes.</translation>
    </message>
    <message>
        <source>Копия профилей не записана: %1</source>
        <translation>The profile backup was not written: %1</translation>
    </message>
    <message>
        <source>Копия профилей не записана: она заняла бы больше %1</source>
        <translation>The profile backup was not written: it would take more than %1</translation>
    </message>
    <message>
        <source>логотипов стало бы больше %1: столько программа хранить не может</source>
        <translation>there would be more than %1 logos, more than the program can keep</translation>
    </message>
    <message>
        <source>профилей стало бы больше %1: столько программа хранить не может</source>
        <translation>there would be more than %1 profiles: the program cannot keep that many</translation>
    </message>
</context>
<context>
    <name>velmora::ProfileEditor</name>
    <message>
        <source>Добавить логотип</source>
        <translation>Add Logo</translation>
    </message>
    <message>
        <source>Картинки BMP 24×24 (*.bmp)</source>
        <translation>BMP images 24×24 (*.bmp)</translation>
    </message>
    <message>
        <source>Редактор профиля</source>
        <translation>Profile Editor</translation>
    </message>
    <message>
        <source>Имя / ник:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Дата рождения:</source>
        <translation>Birth date:</translation>
    </message>
    <message>
        <source>Логотип:</source>
        <translation>Logo:</translation>
    </message>
    <message>
        <source>Импорт логотипа</source>
        <translation>Add Logo</translation>
    </message>
    <message>
        <source>Имя / ник</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Дата рождения</source>
        <translation>Birth date</translation>
    </message>
    <message>
        <source>дд.мм.гггг</source>
        <translation>dd.mm.yyyy</translation>
    </message>
    <message>
        <source>Логотип</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Загрузить из копии…</source>
        <translation>Restore Profiles from Backup…</translation>
    </message>
    <message>
        <source>Незаполнены поля!</source>
        <translation>Enter a name and a birth date.</translation>
    </message>
    <message>
        <source>В имени есть управляющие знаки (табуляция, перевод строки). Уберите их.</source>
        <translation>The name contains control characters (tab, line break). Please remove them.</translation>
    </message>
    <message>
        <source>В имени есть буквы, которые файл профилей не может хранить: %1.<byte value="xd"/>Замените их другими буквами.</source>
        <translation>The name contains letters the profile file cannot store: %1.<byte value="xd"/>Please replace them with other letters.</translation>
    </message>
    <message>
        <source>Дата рождения «%1» не является датой.<byte value="xd"/>Введите её в виде дд.мм.гггг, например 24.08.1995.</source>
        <translation>The birth date “%1” is not a date.<byte value="xd"/>Enter it as dd.mm.yyyy, for example 24.08.1995.</translation>
    </message>
    <message>
        <source>Выйти из программы?</source>
        <translation>Quit Velmora?</translation>
    </message>
    <message>
        <source>...</source>
        <comment>the logo import button; a translation may name it</comment>
        <translation>Add Logo…</translation>
    </message>
    <message>
        <source>Логотип %1</source>
        <translation>Logo %1</translation>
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
    <name>velmora::ProfileStore</name>
    <message>
        <source>дата рождения не указана</source>
        <translation>no birth date given</translation>
    </message>
    <message>
        <source>«%1» — не дата в виде дд.мм.гггг</source>
        <translation>“%1” is not a date in the form dd.mm.yyyy</translation>
    </message>
    <message>
        <source>Номер логотипа %1 вне диапазона 0..255</source>
        <translation>The logo number %1 is outside the range 0..255</translation>
    </message>
    <message numerus="yes">
        <source>Файл профилей %1 повреждён: в конце неполная запись (%n байт), а сохранить его копию не удалось. %2</source>
        <translation>
            <numerusform>The profile file %1 is damaged: it ends in an incomplete record (%n byte), and a copy of it could not be saved. %2</numerusform>
            <numerusform>The profile file %1 is damaged: it ends in an incomplete record (%n bytes), and a copy of it could not be saved. %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Файл профилей %1 повреждён: в конце неполная запись (%n байт). Загружены целые записи: %2. Копия исходного файла сохранена как %3.</source>
        <translation>
            <numerusform>The profile file %1 is damaged: it ends in an incomplete record (%n byte). Whole records loaded: %2. A copy of the original file was saved as %3.</numerusform>
            <numerusform>The profile file %1 is damaged: it ends in an incomplete record (%n bytes). Whole records loaded: %2. A copy of the original file was saved as %3.</numerusform>
        </translation>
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
    <name>velmora::ProgramParts</name>
    <message>
        <source>нет входа</source>
        <translation>no entry point</translation>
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
</context>
<context>
    <name>velmora::RemindersDialog</name>
    <message>
        <source>Напоминания</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>Напоминать о критических днях</source>
        <translation>Remind me of critical days</translation>
    </message>
    <message>
        <source>На сколько дней вперёд (0 — только сегодня):</source>
        <translation>Days ahead (0 — today only):</translation>
    </message>
    <message>
        <source>Чьи критические дни</source>
        <translation>Whose critical days</translation>
    </message>
    <message>
        <source>Выбранного профиля</source>
        <translation>The selected profile</translation>
    </message>
    <message>
        <source>Всех профилей</source>
        <translation>All profiles</translation>
    </message>
</context>
<context>
    <name>velmora::SettingsStore</name>
    <message>
        <source>Не удаётся создать папку данных %1: %2</source>
        <translation>Cannot create the data folder %1: %2</translation>
    </message>
    <message>
        <source>Файл настроек %1 пуст (0 байт): его запись не завершилась, например из-за нехватки места на диске. Взяты настройки по умолчанию.</source>
        <translation>The settings file %1 is empty (0 bytes): its saving did not finish, for example because the disk was full. The default settings are used.</translation>
    </message>
    <message numerus="yes">
        <source>Файл настроек повреждён: %n байт вместо %1</source>
        <translation>
            <numerusform>The settings file is damaged: %n byte instead of %1</numerusform>
            <numerusform>The settings file is damaged: %n bytes instead of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Файл настроек %1 повреждён: в нём %n байт вместо %2. Взяты настройки по умолчанию.</source>
        <translation>
            <numerusform>The settings file %1 is damaged: it holds %n byte instead of %2. The default settings are used.</numerusform>
            <numerusform>The settings file %1 is damaged: it holds %n bytes instead of %2. The default settings are used.</numerusform>
        </translation>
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
    <name>velmora::SpecialDays</name>
    <message>
        <source>Очень далеко!   (больше 200 лет)</source>
        <translation>Very far away!   (over 200 years)</translation>
    </message>
    <message>
        <source>День %1 слишком далёк от даты рождения для поиска</source>
        <translation>Day %1 is too far from the birth date to search</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>физ</source>
        <translation>Phys</translation>
    </message>
    <message>
        <source>эмо</source>
        <translation>Emo</translation>
    </message>
    <message>
        <source>инт</source>
        <translation>Intel</translation>
    </message>
    <message>
        <source>Для творческого ритма нет особых дней</source>
        <translation>The creative rhythm has no special days</translation>
    </message>
</context>
<context>
    <name>velmora::SpecialDaysWindow</name>
    <message>
        <source>Для уточнённого
алгоритма
не
актуально.</source>
        <translation>Not
relevant
to the refined
algorithm.</translation>
    </message>
    <message>
        <source>Дни макс/мин биоритмов</source>
        <translation>Biorhythm Highs and Lows</translation>
    </message>
    <message>
        <source>Разделы особых дней</source>
        <translation>Special day pages</translation>
    </message>
    <message>
        <source>Даты минимальной активности</source>
        <translation>Lows</translation>
    </message>
    <message>
        <source>Даты максимальной активности</source>
        <translation>Highs</translation>
    </message>
    <message>
        <source>Линия времени</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Критические дни</source>
        <translation>Critical days</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Макс</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Мин</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Критический день: в течение этого дня уровень ритма проходит через 50 %.</source>
        <translation>Critical day: during this day the rhythm’s level passes through 50 %.</translation>
    </message>
    <message>
        <source>Ближайщая дата тройного минимума  - %1</source>
        <translation>Next triple low: %1</translation>
    </message>
    <message>
        <source>Ближайщая дата тройного максимума  - %1</source>
        <translation>Next triple high: %1</translation>
    </message>
    <message>
        <source>Максимум %1: %2, %3</source>
        <translation>High %1: %2, %3</translation>
    </message>
    <message>
        <source>Минимум %1: %2, %3</source>
        <translation>Low %1: %2, %3</translation>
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
    <name>velmora::TableDialog</name>
    <message>
        <source>Этот текст берётся из файла %1</source>
        <translation>This text comes from the file %1</translation>
    </message>
    <message>
        <source>Параметры HTML таблицы</source>
        <translation>HTML Table Options</translation>
    </message>
    <message>
        <source>Начало страницы</source>
        <translation>Page start</translation>
    </message>
    <message>
        <source>Заголовок таблицы</source>
        <translation>Table heading</translation>
    </message>
    <message>
        <source>Конец страницы</source>
        <translation>Page end</translation>
    </message>
    <message>
        <source>Цвет для max</source>
        <translation>Color for max</translation>
    </message>
    <message>
        <source>Цвет для min</source>
        <translation>Color for min</translation>
    </message>
    <message>
        <source>Дней</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Сделать</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>А не много</source>
        <translation>Isn’t that a lot?</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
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
    <message>
        <source>-Ваши биоритмы-</source>
        <translation>Your Biorhythms</translation>
    </message>
    <message>
        <source>Ваша активность:</source>
        <translation>Your activity:</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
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
        <source>Таблица составлена программой Velmora! Автор: &lt;a href=&quot;%1&quot; target=&quot;_blank&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Table made by Velmora. Author: &lt;a href=&quot;%1&quot; target=&quot;_blank&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Вопросы и пожелания присылайте на &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation>Questions and wishes: &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Новая версия программы всегда на &lt;a href=&quot;%1&quot; target=&quot;_blank&quot;&gt;сайте программы&lt;/a&gt;</source>
        <translation>The newest version is always on &lt;a href=&quot;%1&quot; target=&quot;_blank&quot;&gt;the program’s website&lt;/a&gt;</translation>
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
<context>
    <name>velmora::TextCodec</name>
    <message>
        <source>Символ «%1» (U+%2) нельзя сохранить в кодировке Windows-1251</source>
        <translation>The character “%1” (U+%2) cannot be stored in the Windows-1251 encoding</translation>
    </message>
</context>
<context>
    <name>velmora::ValueMenu</name>
    <message numerus="yes">
        <source>%n сек</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Неделю</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>Две недели</source>
        <translation>14 days</translation>
    </message>
    <message numerus="yes">
        <source>%n дней</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::ViewWidgets</name>
    <message>
        <source>Календарь</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Предыдущий месяц</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Следующий месяц</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Дни месяца</source>
        <translation>Days of the month</translation>
    </message>
</context>
</TS>
