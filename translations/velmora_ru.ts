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
</TS>
