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
        <source>Add →</source>
        <translation>Hinzufügen →</translation>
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
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Submenu</source>
        <translation>Untermenü</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Ribbon Tab</source>
        <translation>Menüband-Registerkarte</translation>
    </message>
    <message>
        <source>Ribbon Group</source>
        <translation>Menüband-Gruppe</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Makes the chosen container as shipped</source>
        <translation>Stellt den gewählten Container wie ausgeliefert her</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles zurücksetzen</translation>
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
        <source>Show</source>
        <translation>Einblenden</translation>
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
