<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>velmora::AboutDialog</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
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
    <name>velmora::DailyCompanion</name>
    <message>
        <source>Сохранить копию профилей…</source>
        <translation>Save profiles backup…</translation>
    </message>
    <message>
        <source>Загрузить из копии…</source>
        <translation>Load from backup…</translation>
    </message>
    <message>
        <source>Напоминания…</source>
        <translation>Reminders…</translation>
    </message>
    <message>
        <source>Экспорт в календарь (.ics)…</source>
        <translation>Export to calendar (.ics)…</translation>
    </message>
    <message>
        <source>Сохранить копию профилей</source>
        <translation>Save profiles backup</translation>
    </message>
    <message>
        <source>Загрузить из копии</source>
        <translation>Load from backup</translation>
    </message>
    <message>
        <source>Экспорт в календарь</source>
        <translation>Export to calendar</translation>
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
    <name>velmora::DayPanel</name>
    <message>
        <source>Двойной клик мышью - переключение полный &lt;-&gt; сокращеный вид.</source>
        <translation>Double-click to switch between the full and the short view.</translation>
    </message>
    <message>
        <source>физической</source>
        <translation>physical</translation>
    </message>
    <message>
        <source>эмоциональной</source>
        <translation>emotional</translation>
    </message>
    <message>
        <source>интелектуальной</source>
        <translation>intellectual</translation>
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
        <translation>&amp;Action</translation>
    </message>
    <message>
        <source>HTML - Таблица</source>
        <translation>HTML table</translation>
    </message>
    <message>
        <source>Удалить таблицы</source>
        <translation>Delete tables</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Полный</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Сокращёный</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>&amp;Пользователи</source>
        <translation>&amp;Profiles</translation>
    </message>
    <message>
        <source>Новый профиль</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>Редактор профиля</source>
        <translation>Edit profile</translation>
    </message>
    <message>
        <source>Удалить профиль</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>&amp;Настройка</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Автозагрузка</source>
        <translation>Start with the system</translation>
    </message>
    <message>
        <source>Выход через</source>
        <translation>Exit after</translation>
    </message>
    <message>
        <source>Алгоритм</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>Обычный</source>
        <translation>Ordinary</translation>
    </message>
    <message>
        <source>Уточнённый</source>
        <translation>Refined</translation>
    </message>
    <message>
        <source>Цветовая гама</source>
        <translation>Colour scheme</translation>
    </message>
    <message>
        <source>Таблица на...</source>
        <translation>Table for...</translation>
    </message>
    <message>
        <source>Сбросить все</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>Язык интерфейса программы</source>
        <translation>The language of the program</translation>
    </message>
    <message>
        <source>Системный</source>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Сайт программы</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Написать автору</source>
        <translation>Write to the author</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Редактировать</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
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
        <translation>At least TWO profiles are needed!</translation>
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
        <source>Хотите удалить выбраную запись?</source>
        <translation>Delete the selected profile?</translation>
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
    <name>velmora::Painters</name>
    <message>
        <source>недели</source>
        <translation>weeks</translation>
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
    <name>velmora::ValueMenu</name>
    <message numerus="yes">
        <source>%n сек</source>
        <translation>
            <numerusform>%n sec</numerusform>
            <numerusform>%n sec</numerusform>
        </translation>
    </message>
    <message>
        <source>Неделю</source>
        <translation>A week</translation>
    </message>
    <message>
        <source>Две недели</source>
        <translation>Two weeks</translation>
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
