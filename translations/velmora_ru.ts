<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>velmora::Compatibility</name>
    <message numerus="yes">
        <source>Разница в %n дней</source>
        <translation>
            <numerusform>Разница в %n день</numerusform>
            <numerusform>Разница в %n дня</numerusform>
            <numerusform>Разница в %n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::DailyCompanion</name>
    <message numerus="yes">
        <source>Ещё у %n профилей критические дни</source>
        <translation>
            <numerusform>Ещё у %n профиля критические дни</numerusform>
            <numerusform>Ещё у %n профилей критические дни</numerusform>
            <numerusform>Ещё у %n профилей критические дни</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Особые дни (%n дней с %1) записаны в календарь %2</source>
        <translation>
            <numerusform>Особые дни (%n день с %1) записаны в календарь %2</numerusform>
            <numerusform>Особые дни (%n дня с %1) записаны в календарь %2</numerusform>
            <numerusform>Особые дни (%n дней с %1) записаны в календарь %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::HtmlTable</name>
    <message numerus="yes">
        <source>Биоритмы (%1 на %n дней) </source>
        <translation>
            <numerusform>Биоритмы (%1 на %n дней) </numerusform>
            <numerusform>Биоритмы (%1 на %n дней) </numerusform>
            <numerusform>Биоритмы (%1 на %n дней) </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::Logos</name>
    <message numerus="yes">
        <source>Не удалось загрузить логотипы из папки %1 — всего %n файлов. Первые %2:
%3
Остальные тоже пропущены.</source>
        <translation>
            <numerusform>Не удалось загрузить логотипы из папки %1 — всего %n файл. Первые %2:
%3
Остальные тоже пропущены.</numerusform>
            <numerusform>Не удалось загрузить логотипы из папки %1 — всего %n файла. Первые %2:
%3
Остальные тоже пропущены.</numerusform>
            <numerusform>Не удалось загрузить логотипы из папки %1 — всего %n файлов. Первые %2:
%3
Остальные тоже пропущены.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::ProfileStore</name>
    <message numerus="yes">
        <source>Файл профилей %1 повреждён: в конце неполная запись (%n байт), а сохранить его копию не удалось. %2</source>
        <translation>
            <numerusform>Файл профилей %1 повреждён: в конце неполная запись (%n байт), а сохранить его копию не удалось. %2</numerusform>
            <numerusform>Файл профилей %1 повреждён: в конце неполная запись (%n байта), а сохранить его копию не удалось. %2</numerusform>
            <numerusform>Файл профилей %1 повреждён: в конце неполная запись (%n байт), а сохранить его копию не удалось. %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Файл профилей %1 повреждён: в конце неполная запись (%n байт). Загружены целые записи: %2. Копия исходного файла сохранена как %3.</source>
        <translation>
            <numerusform>Файл профилей %1 повреждён: в конце неполная запись (%n байт). Загружены целые записи: %2. Копия исходного файла сохранена как %3.</numerusform>
            <numerusform>Файл профилей %1 повреждён: в конце неполная запись (%n байта). Загружены целые записи: %2. Копия исходного файла сохранена как %3.</numerusform>
            <numerusform>Файл профилей %1 повреждён: в конце неполная запись (%n байт). Загружены целые записи: %2. Копия исходного файла сохранена как %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::SettingsStore</name>
    <message numerus="yes">
        <source>Файл настроек повреждён: %n байт вместо %1</source>
        <translation>
            <numerusform>Файл настроек повреждён: %n байт вместо %1</numerusform>
            <numerusform>Файл настроек повреждён: %n байта вместо %1</numerusform>
            <numerusform>Файл настроек повреждён: %n байт вместо %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Файл настроек %1 повреждён: в нём %n байт вместо %2. Взяты настройки по умолчанию.</source>
        <translation>
            <numerusform>Файл настроек %1 повреждён: в нём %n байт вместо %2. Взяты настройки по умолчанию.</numerusform>
            <numerusform>Файл настроек %1 повреждён: в нём %n байта вместо %2. Взяты настройки по умолчанию.</numerusform>
            <numerusform>Файл настроек %1 повреждён: в нём %n байт вместо %2. Взяты настройки по умолчанию.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::ValueMenu</name>
    <message numerus="yes">
        <source>%n сек</source>
        <translation>
            <numerusform>%n сек</numerusform>
            <numerusform>%n сек</numerusform>
            <numerusform>%n сек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n дней</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
</context>
</TS>
