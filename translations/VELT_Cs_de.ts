<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KALDOR::VELT::Cs::CommandLine</name>
    <message>
        <source>Command: </source>
        <translation>Befehl: </translation>
    </message>
    <message>
        <source>*Cancel*</source>
        <translation>*Abbruch*</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Unbekannter Befehl: %1</translation>
    </message>
    <message>
        <source>No command asks for a point</source>
        <translation>Kein Befehl fragt nach einem Punkt</translation>
    </message>
    <message>
        <source>No command runs %1</source>
        <translation>Kein Befehl führt %1 aus</translation>
    </message>
    <message>
        <source>%1 cannot run inside another command</source>
        <translation>%1 kann nicht innerhalb eines anderen Befehls laufen</translation>
    </message>
    <message>
        <source>Nothing to pick here</source>
        <translation>Hier ist nichts zu wählen</translation>
    </message>
    <message>
        <source>No command asks for an answer</source>
        <translation>Kein Befehl fragt nach einer Antwort</translation>
    </message>
</context>
<context>
    <name>KALDOR::VELT::Cs::CommandLineWidget</name>
    <message>
        <source>No commands</source>
        <translation>Keine Befehle</translation>
    </message>
    <message>
        <source>Commands and aliases (%1):</source>
        <translation>Befehle und Aliasse (%1):</translation>
    </message>
    <message>
        <source>  %1 (alias of %2)</source>
        <translation>  %1 (Alias für %2)</translation>
    </message>
    <message>
        <source>Command log</source>
        <translation>Befehlsprotokoll</translation>
    </message>
    <message>
        <source>The prompts with what was entered at them, and the messages</source>
        <translation>Die Eingabeaufforderungen mit dem dort Eingegebenen, und die Meldungen</translation>
    </message>
    <message>
        <source>Command line</source>
        <translation>Befehlszeile</translation>
    </message>
    <message>
        <source>Matching commands</source>
        <translation>Passende Befehle</translation>
    </message>
</context>
<context>
    <name>KALDOR::VELT::Cs::CommandPalette</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Kategorie: %1</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Tastenkürzel: %1</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Recently used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Other commands</source>
        <translation>Weitere Befehle</translation>
    </message>
    <message>
        <source>No matching command</source>
        <translation>Kein passender Befehl</translation>
    </message>
    <message>
        <source>Find &amp;Command…</source>
        <translation>Befehl &amp;suchen…</translation>
    </message>
    <message>
        <source>Command palette</source>
        <translation>Befehlspalette</translation>
    </message>
    <message>
        <source>Type a command: &quot;ze&quot; finds Zoom Extents</source>
        <translation>Befehl tippen: ein paar Buchstaben genügen</translation>
    </message>
    <message>
        <source>Find a command</source>
        <translation>Befehl suchen</translation>
    </message>
    <message>
        <source>Up and Down choose a command, Enter runs it, Escape closes</source>
        <translation>Auf und Ab wählen einen Befehl, Eingabe führt ihn aus, Escape schließt</translation>
    </message>
    <message>
        <source>Matching commands</source>
        <translation>Passende Befehle</translation>
    </message>
</context>
<context>
    <name>KALDOR::VELT::Cs::PromptSession</name>
    <message>
        <source>One value is expected, not a list: &apos;;&apos; only separates a function&apos;s arguments</source>
        <translation>Ein Wert wird erwartet, keine Liste: &apos;;&apos; trennt nur die Argumente einer Funktion</translation>
    </message>
    <message>
        <source>No direction: the point is on the last point</source>
        <translation>Keine Richtung: Der Punkt liegt auf dem letzten Punkt</translation>
    </message>
    <message>
        <source>Input too long: more than %1 characters</source>
        <translation>Eingabe zu lang: mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>Input holds a control character</source>
        <translation>Die Eingabe enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>Input is not valid text</source>
        <translation>Die Eingabe ist kein gültiger Text</translation>
    </message>
    <message>
        <source>Too many nested parentheses: more than %1</source>
        <translation>Zu viele geschachtelte Klammern: mehr als %1</translation>
    </message>
    <message>
        <source>Unit not allowed: %1; this distance takes none</source>
        <translation>Einheit nicht erlaubt: %1; dieser Abstand nimmt keine</translation>
    </message>
    <message>
        <source>Unit not allowed: %1; allowed: %2</source>
        <translation>Einheit nicht erlaubt: %1; erlaubt: %2</translation>
    </message>
    <message>
        <source>Unit cannot be converted: %1</source>
        <translation>Einheit kann nicht umgerechnet werden: %1</translation>
    </message>
    <message>
        <source>A distance cannot be negative</source>
        <translation>Ein Abstand kann nicht negativ sein</translation>
    </message>
    <message>
        <source>No direction: the pointer is on the last point</source>
        <translation>Keine Richtung: Der Zeiger steht auf dem letzten Punkt</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Ambiguous keyword %1: %2</source>
        <translation>Mehrdeutiges Schlüsselwort %1: %2</translation>
    </message>
    <message>
        <source>No last point: give a point first</source>
        <translation>Kein letzter Punkt: Geben Sie zuerst einen Punkt an</translation>
    </message>
    <message>
        <source>The value is out of range or not a number</source>
        <translation>Der Wert liegt außerhalb des Bereichs oder ist keine Zahl</translation>
    </message>
    <message>
        <source>No parameter is asked</source>
        <translation>Es wird nach keinem Parameter gefragt</translation>
    </message>
    <message>
        <source>Invalid number: expected a number or an expression</source>
        <translation>Ungültige Zahl: erwartet wird eine Zahl oder ein Ausdruck</translation>
    </message>
    <message>
        <source>Invalid distance: expected a number, a number with a unit or a point</source>
        <translation>Ungültiger Abstand: erwartet wird eine Zahl, eine Zahl mit Einheit oder ein Punkt</translation>
    </message>
    <message>
        <source>Invalid angle: expected degrees, a number with d, °, r or g, or a point</source>
        <translation>Ungültiger Winkel: erwartet werden Grad, eine Zahl mit d, °, r oder g, oder ein Punkt</translation>
    </message>
    <message>
        <source>Invalid point: expected x,y, @dx,dy, d&lt;a, @d&lt;a or a distance</source>
        <translation>Ungültiger Punkt: erwartet wird x,y, @dx,dy, d&lt;a, @d&lt;a oder ein Abstand</translation>
    </message>
    <message>
        <source>Invalid option: this parameter has no keywords</source>
        <translation>Ungültige Option: Dieser Parameter hat keine Schlüsselwörter</translation>
    </message>
    <message>
        <source>Invalid option: expected %1</source>
        <translation>Ungültige Option: erwartet wird %1</translation>
    </message>
    <message>
        <source>Choose this in the drawing</source>
        <translation>Wählen Sie dies in der Zeichnung</translation>
    </message>
    <message>
        <source>; or a keyword: %1</source>
        <translation>; oder ein Schlüsselwort: %1</translation>
    </message>
    <message>
        <source>A value is needed</source>
        <translation>Ein Wert wird benötigt</translation>
    </message>
    <message>
        <source>This parameter takes no point</source>
        <translation>Dieser Parameter nimmt keinen Punkt</translation>
    </message>
    <message>
        <source>The value does not fit a %1 parameter</source>
        <translation>Der Wert passt nicht zu einem Parameter vom Typ %1</translation>
    </message>
    <message>
        <source>The answer needs a text</source>
        <translation>Die Antwort braucht einen Text</translation>
    </message>
    <message>
        <source>Nothing to take back</source>
        <translation>Nichts zurückzunehmen</translation>
    </message>
    <message>
        <source>The answer is refused</source>
        <translation>Die Antwort wird abgelehnt</translation>
    </message>
</context>
<context>
    <name>KALDOR::VELT::Cs::Ribbon</name>
    <message>
        <source>Shortcut: %1</source>
        <translation>Tastenkürzel: %1</translation>
    </message>
    <message>
        <source>Ribbon tabs</source>
        <translation>Menüband-Registerkarten</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Menüband</translation>
    </message>
</context>
<context>
    <name>KALDOR::VELT::Cs::ShortcutEditor</name>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Filter by action, name or keys</source>
        <translation>Nach Aktion, Name oder Tasten filtern</translation>
    </message>
    <message>
        <source>Find actions</source>
        <translation>Aktionen suchen</translation>
    </message>
    <message>
        <source>Shows the actions whose text, name or keys hold what is typed</source>
        <translation>Zeigt die Aktionen, deren Text, Name oder Tasten das Getippte enthalten</translation>
    </message>
    <message>
        <source>Actions and their shortcuts</source>
        <translation>Aktionen und ihre Tastenkürzel</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>&amp;Keys:</source>
        <translation>&amp;Tasten:</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Type the keys, then Enter to assign them; Escape cancels, Backspace empties</source>
        <translation>Tippen Sie die Tasten, dann Eingabe, um sie zuzuweisen; Escape bricht ab, die Rücktaste leert</translation>
    </message>
    <message>
        <source>A&amp;ssign</source>
        <translation>&amp;Zuweisen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Leaves the action without a shortcut</source>
        <translation>Lässt die Aktion ohne Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>Gives the action its default shortcut again</source>
        <translation>Gibt der Aktion wieder ihr vorgegebenes Tastenkürzel</translation>
    </message>
    <message>
        <source>R&amp;eset All…</source>
        <translation>Alle zurücks&amp;etzen…</translation>
    </message>
    <message>
        <source>Gives every action its default shortcut again</source>
        <translation>Gibt jeder Aktion wieder ihr vorgegebenes Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;Take the Key</source>
        <translation>Tasten &amp;übernehmen</translation>
    </message>
    <message>
        <source>Gives the keys to the selected action, taking them from the others</source>
        <translation>Gibt die Tasten der gewählten Aktion und nimmt sie den anderen</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keins)</translation>
    </message>
    <message>
        <source>Also the shortcut of %1</source>
        <translation>Auch das Tastenkürzel von %1</translation>
    </message>
    <message>
        <source>%1 is kept for %2; choose other keys.</source>
        <translation>%1 ist für %2 reserviert; wählen Sie andere Tasten.</translation>
    </message>
    <message>
        <source>%1 conflicts with %2.</source>
        <translation>%1 kollidiert mit %2.</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alle zurücksetzen</translation>
    </message>
    <message>
        <source>Give every action its default shortcut again?</source>
        <translation>Jeder Aktion wieder ihr vorgegebenes Tastenkürzel geben?</translation>
    </message>
    <message>
        <source>Your own shortcuts are lost when you then press OK or Apply.</source>
        <translation>Ihre eigenen Tastenkürzel gehen verloren, wenn Sie dann OK oder Anwenden drücken.</translation>
    </message>
    <message>
        <source>Changed; OK or Apply saves</source>
        <translation>Geändert; OK oder Anwenden speichert</translation>
    </message>
    <message>
        <source>Cannot save %1</source>
        <translation>%1 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>In %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>KALDOR::VELT::Cs::UiLayoutEditor</name>
    <message>
        <source>Customize Menus, Ribbon and Toolbars</source>
        <translation>Menüs, Menüband und Werkzeugleisten anpassen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Filter the actions</source>
        <translation>Aktionen filtern</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Menus, ribbon and toolbars</source>
        <translation>Menüs, Menüband und Werkzeugleisten</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Makes the chosen container as shipped</source>
        <translation>Stellt den gewählten Container wie ausgeliefert her</translation>
    </message>
    <message>
        <source>The first %1 actions are listed; type to find the others.</source>
        <translation>Die ersten %1 Aktionen sind aufgeführt; tippen Sie, um die anderen zu finden.</translation>
    </message>
    <message>
        <source>, hidden</source>
        <translation>, ausgeblendet</translation>
    </message>
    <message>
        <source>, not among the actions</source>
        <translation>, nicht unter den Aktionen</translation>
    </message>
    <message>
        <source>, large</source>
        <translation>, groß</translation>
    </message>
    <message>
        <source>Not added, as the container has them or holds no actions: %1</source>
        <translation>Nicht hinzugefügt, da der Container sie schon hat oder keine Aktionen aufnimmt: %1</translation>
    </message>
    <message>
        <source>A separator is there already.</source>
        <translation>Dort ist schon eine Trennlinie.</translation>
    </message>
    <message>
        <source>New Menu</source>
        <translation>Neues Menü</translation>
    </message>
    <message>
        <source>New Toolbar</source>
        <translation>Neue Werkzeugleiste</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Neue Registerkarte</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Menüband</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Ribbon tab</source>
        <translation>Registerkarte</translation>
    </message>
    <message>
        <source>Ribbon group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Changes that no longer apply: %1</source>
        <translation>Änderungen, die nicht mehr gelten: %1</translation>
    </message>
    <message>
        <source>Cannot make the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot save the changes to %1: %2</source>
        <translation>Die Änderungen können nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;ktionen</translation>
    </message>
    <message>
        <source>Enter goes to the list of the actions found</source>
        <translation>Eingabe springt in die Liste der gefundenen Aktionen</translation>
    </message>
    <message>
        <source>Enter adds the chosen actions to the layout</source>
        <translation>Eingabe fügt die gewählten Aktionen dem Layout hinzu</translation>
    </message>
    <message>
        <source>← A&amp;dd</source>
        <translation>← Hinzu&amp;fügen</translation>
    </message>
    <message>
        <source>A&amp;dd →</source>
        <translation>Hinzu&amp;fügen →</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Adds the chosen actions after the chosen item of the layout</source>
        <translation>Fügt die gewählten Aktionen nach dem gewählten Eintrag des Layouts ein</translation>
    </message>
    <message>
        <source>Se&amp;parator</source>
        <translation>&amp;Trennlinie</translation>
    </message>
    <message>
        <source>Adds a separator after the chosen item</source>
        <translation>Fügt nach dem gewählten Eintrag eine Trennlinie ein</translation>
    </message>
    <message>
        <source>Menus, ribbon and &amp;toolbars</source>
        <translation>Menüs, Menüband und &amp;Werkzeugleisten</translation>
    </message>
    <message>
        <source>F2 renames the chosen container, Delete removes the chosen item</source>
        <translation>F2 benennt den gewählten Container um, Entf entfernt den gewählten Eintrag</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Makes a new menu, submenu, toolbar, ribbon tab or group</source>
        <translation>Legt ein neues Menü, Untermenü, eine Werkzeugleiste, Menüband-Registerkarte oder -Gruppe an</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>&amp;Submenu</source>
        <translation>&amp;Untermenü</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Ribbon T&amp;ab</source>
        <translation>Menüband-&amp;Registerkarte</translation>
    </message>
    <message>
        <source>Ribbon &amp;Group</source>
        <translation>Menüband-&amp;Gruppe</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Um&amp;benennen</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>Ausblen&amp;den</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Groß</translation>
    </message>
    <message>
        <source>Shows the chosen ribbon button large</source>
        <translation>Zeigt die gewählte Menüband-Schaltfläche groß</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Re&amp;set All</source>
        <translation>Alles zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>Makes the whole layout as shipped</source>
        <translation>Stellt das ganze Layout wie ausgeliefert her</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>E&amp;inblenden</translation>
    </message>
</context>
<context>
    <name>KALDOR::VELT::Cs::UserLayout</name>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>not applied: %1</source>
        <translation>nicht angewandt: %1</translation>
    </message>
    <message>
        <source>re-anchored: %1</source>
        <translation>neu verankert: %1</translation>
    </message>
</context>
</TS>
