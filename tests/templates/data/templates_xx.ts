<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>line</name>
    <message>
        <source>Start of the line</source>
        <translation>Anfang der Linie</translation>
    </message>
    <message>
        <source>Pick the first point</source>
        <translation>Ersten Punkt wählen</translation>
    </message>
    <message>
        <source>Length %1</source>
        <translation>Länge %1</translation>
    </message>
</context>
<context>
    <name>circle</name>
    <message>
        <source>Pick the first point</source>
        <translation>Mittelpunkt wählen</translation>
    </message>
</context>
</TS>
