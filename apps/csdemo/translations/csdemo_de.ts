<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DemoCommandFactory</name>
    <message>
        <source>    ran %1</source>
        <translation>    ausgeführt: %1</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <source>csdemo - VELT command system</source>
        <translation>csdemo - VELT-Befehlssystem</translation>
    </message>
    <message>
        <source>%1 actions, templates from %2</source>
        <translation>%1 Aktionen, Vorlagen aus %2</translation>
    </message>
    <message>
        <source>Loaded %1 actions. Click a command: each line it issues goes to the command manager,</source>
        <translation>%1 Aktionen geladen. Klicken Sie einen Befehl: Jede Zeile, die er ausgibt, geht an die Befehlsverwaltung,</translation>
    </message>
    <message>
        <source>its template&apos;s session asks at the command line, and the invoker runs the finished</source>
        <translation>die Sitzung seiner Vorlage fragt an der Befehlszeile, und der Aufrufer führt den fertigen</translation>
    </message>
    <message>
        <source>command through pipe 0. Type a command, or its alias, below the drawing.</source>
        <translation>Befehl über Kanal 0 aus. Tippen Sie einen Befehl oder seinen Alias unter der Zeichnung.</translation>
    </message>
    <message>
        <source>Shortcuts: %1</source>
        <translation>Tastenkürzel: %1</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>Anordnung: %1</translation>
    </message>
    <message>
        <source>Layout: no action %1 among the examples; left out</source>
        <translation>Anordnung: keine Aktion %1 unter den Beispielen; ausgelassen</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts…</source>
        <translation>&amp;Tastenkürzel…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>C&amp;ustomize…</source>
        <translation>&amp;Anpassen…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Layout: the menus, ribbon and toolbar were built again; changes saved to %1</source>
        <translation>Anordnung: Menüs, Menüband und Werkzeugleiste neu aufgebaut; Änderungen gespeichert in %1</translation>
    </message>
    <message>
        <source>Aliases: %1</source>
        <translation>Aliase: %1</translation>
    </message>
    <message>
        <source>Type Last or All, or click the drawing for the last object</source>
        <translation>Tippen Sie last oder all, oder klicken Sie in die Zeichnung für das letzte Objekt</translation>
    </message>
    <message>
        <source>Script %1</source>
        <translation>Skript %1</translation>
    </message>
    <message>
        <source>Run &amp;Script…</source>
        <translation>&amp;Skript ausführen…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>    %1 cancelled: nothing done</source>
        <translation>    %1 abgebrochen: nichts getan</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>Command line scripts (*.vscr);;All files (*)</source>
        <translation>Befehlszeilenskripte (*.vscr);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Script %1 played</source>
        <translation>Skript %1 abgespielt</translation>
    </message>
</context>
<context>
    <name>LineCommand</name>
    <message>
        <source>Close needs two segments</source>
        <translation>Schließen braucht zwei Segmente</translation>
    </message>
</context>
<context>
    <name>SelectionEscaper</name>
    <message>
        <source>    escaper dropped %1: nothing to work on</source>
        <translation>    vom Escaper verworfen: %1, nichts zu bearbeiten</translation>
    </message>
</context>
</TS>
