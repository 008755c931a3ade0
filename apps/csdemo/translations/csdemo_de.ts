<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DemoWindow</name>
    <message>
        <location filename="../DemoWindow.cpp" line="163"/>
        <source>csdemo - VELT command system</source>
        <translation>csdemo - VELT-Befehlssystem</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="236"/>
        <source>%1 actions, templates from %2</source>
        <translation>%1 Aktionen, Vorlagen aus %2</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="242"/>
        <source>Loaded %1 actions. Click a command: each line it issues goes to the command manager,</source>
        <translation>%1 Aktionen geladen. Klicken Sie einen Befehl: Jede Zeile, die er ausgibt, geht an die Befehlsverwaltung,</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="244"/>
        <source>its template&apos;s session asks at the command line, and the invoker runs the finished</source>
        <translation>die Sitzung seiner Vorlage fragt an der Befehlszeile, und der Aufrufer führt den fertigen</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="245"/>
        <source>command through pipe 0. Type a command, or its alias, below the drawing.</source>
        <translation>Befehl über Kanal 0 aus. Tippen Sie einen Befehl oder seinen Alias unter der Zeichnung.</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="247"/>
        <source>Shortcuts: %1</source>
        <translation>Tastenkürzel: %1</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="249"/>
        <source>Layout: %1</source>
        <translation>Anordnung: %1</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="251"/>
        <source>Layout: no action %1 among the examples; left out</source>
        <translation>Anordnung: keine Aktion %1 unter den Beispielen; ausgelassen</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="264"/>
        <source>Find &amp;Command...</source>
        <translation>&amp;Befehl suchen...</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="267"/>
        <source>&amp;Keyboard Shortcuts…</source>
        <translation>&amp;Tastenkürzel…</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="272"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="276"/>
        <source>C&amp;ustomize…</source>
        <translation>&amp;Anpassen…</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="292"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="318"/>
        <source>Layout: the menus, ribbon and toolbar were built again; changes saved to %1</source>
        <translation>Anordnung: Menüs, Menüband und Werkzeugleiste neu aufgebaut; Änderungen gespeichert in %1</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="395"/>
        <source>Aliases: %1:%2: %3</source>
        <translation>Aliase: %1:%2: %3</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="430"/>
        <source>Type Last or All, or click the drawing for the last object</source>
        <translation>Tippen Sie last oder all, oder klicken Sie in die Zeichnung für das letzte Objekt</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="517"/>
        <source>    ran %1%2</source>
        <translation>    ausgeführt: %1%2</translation>
    </message>
    <message>
        <location filename="../DemoWindow.cpp" line="579"/>
        <source>Script %1:%2:%3: %4</source>
        <translation>Skript %1:%2:%3: %4</translation>
    </message>
</context>
</TS>
