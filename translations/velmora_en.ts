<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>velmora::ProgramLanguage</name>
    <message>
        <source>Не удаляется файл %1</source>
        <translation>Cannot remove the file %1</translation>
    </message>
</context>
</TS>
