<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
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
