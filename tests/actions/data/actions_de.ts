<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ID_OPEN</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Datei öffnen...</translation>
    </message>
    <message>
        <source>Opens a file</source>
        <translation>Öffnet eine Datei</translation>
    </message>
    <message>
        <source>Opens a drawing file</source>
        <translation>Öffnet eine Zeichnungsdatei</translation>
    </message>
    <message>
        <source>open.html</source>
        <translation>oeffnen.html</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OEFFNEN</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
</TS>
