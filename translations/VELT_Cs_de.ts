<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KALDOR::VELT::Cs::CommandLine</name>
    <message>
        <location filename="../src/commandline/CommandLine.cpp" line="23"/>
        <source>Command: </source>
        <translation>Befehl: </translation>
    </message>
    <message>
        <location filename="../src/commandline/CommandLine.cpp" line="152"/>
        <source>*Cancel*</source>
        <translation>*Abbruch*</translation>
    </message>
    <message>
        <location filename="../src/commandline/CommandLine.cpp" line="240"/>
        <location filename="../src/commandline/CommandLine.cpp" line="250"/>
        <source>Unknown command: %1</source>
        <translation>Unbekannter Befehl: %1</translation>
    </message>
    <message>
        <location filename="../src/commandline/CommandLine.cpp" line="262"/>
        <source>No command asks for a point</source>
        <translation>Kein Befehl fragt nach einem Punkt</translation>
    </message>
</context>
<context>
    <name>KALDOR::VELT::Cs::PromptSession</name>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="117"/>
        <source>One value is expected, not a list: &apos;;&apos; only separates a function&apos;s arguments</source>
        <translation>Ein Wert wird erwartet, keine Liste: &apos;;&apos; trennt nur die Argumente einer Funktion</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="221"/>
        <source>No direction: the point is on the last point</source>
        <translation>Keine Richtung: Der Punkt liegt auf dem letzten Punkt</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="287"/>
        <location filename="../src/commandline/PromptInput.cpp" line="321"/>
        <source>Input too long: more than %1 characters</source>
        <translation>Eingabe zu lang: mehr als %1 Zeichen</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="293"/>
        <source>Input holds a control character</source>
        <translation>Die Eingabe enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="295"/>
        <location filename="../src/commandline/PromptInput.cpp" line="301"/>
        <source>Input is not valid text</source>
        <translation>Die Eingabe ist kein gültiger Text</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="332"/>
        <source>Too many nested parentheses: more than %1</source>
        <translation>Zu viele geschachtelte Klammern: mehr als %1</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="407"/>
        <source>Unit not allowed: %1; this distance takes none</source>
        <translation>Einheit nicht erlaubt: %1; dieser Abstand nimmt keine</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="408"/>
        <source>Unit not allowed: %1; allowed: %2</source>
        <translation>Einheit nicht erlaubt: %1; erlaubt: %2</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="413"/>
        <source>Unit cannot be converted: %1</source>
        <translation>Einheit kann nicht umgerechnet werden: %1</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="425"/>
        <source>A distance cannot be negative</source>
        <translation>Ein Abstand kann nicht negativ sein</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="496"/>
        <source>No direction: the pointer is on the last point</source>
        <translation>Keine Richtung: Der Zeiger steht auf dem letzten Punkt</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="548"/>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="549"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="552"/>
        <source>Ambiguous keyword %1: %2</source>
        <translation>Mehrdeutiges Schlüsselwort %1: %2</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="688"/>
        <source>No last point: give a point first</source>
        <translation>Kein letzter Punkt: Geben Sie zuerst einen Punkt an</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptInput.cpp" line="693"/>
        <source>The value is out of range or not a number</source>
        <translation>Der Wert liegt außerhalb des Bereichs oder ist keine Zahl</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptSession.cpp" line="141"/>
        <location filename="../src/commandline/PromptSession.cpp" line="145"/>
        <source>No parameter is asked</source>
        <translation>Es wird nach keinem Parameter gefragt</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptSession.cpp" line="236"/>
        <source>Invalid number: expected a number or an expression</source>
        <translation>Ungültige Zahl: erwartet wird eine Zahl oder ein Ausdruck</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptSession.cpp" line="239"/>
        <source>Invalid distance: expected a number, a number with a unit or a point</source>
        <translation>Ungültiger Abstand: erwartet wird eine Zahl, eine Zahl mit Einheit oder ein Punkt</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptSession.cpp" line="242"/>
        <source>Invalid angle: expected degrees, a number with d, °, r or g, or a point</source>
        <translation>Ungültiger Winkel: erwartet werden Grad, eine Zahl mit d, °, r oder g, oder ein Punkt</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptSession.cpp" line="245"/>
        <source>Invalid point: expected x,y, @dx,dy, d&lt;a, @d&lt;a or a distance</source>
        <translation>Ungültiger Punkt: erwartet wird x,y, @dx,dy, d&lt;a, @d&lt;a oder ein Abstand</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptSession.cpp" line="249"/>
        <source>Invalid option: this parameter has no keywords</source>
        <translation>Ungültige Option: Dieser Parameter hat keine Schlüsselwörter</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptSession.cpp" line="250"/>
        <source>Invalid option: expected %1</source>
        <translation>Ungültige Option: erwartet wird %1</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptSession.cpp" line="252"/>
        <source>Choose this in the drawing</source>
        <translation>Wählen Sie dies in der Zeichnung</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptSession.cpp" line="255"/>
        <source>; or a keyword: %1</source>
        <translation>; oder ein Schlüsselwort: %1</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptSession.cpp" line="369"/>
        <source>A value is needed</source>
        <translation>Ein Wert wird benötigt</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptSession.cpp" line="497"/>
        <source>This parameter takes no point</source>
        <translation>Dieser Parameter nimmt keinen Punkt</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptSession.cpp" line="511"/>
        <source>The value does not fit a %1 parameter</source>
        <translation>Der Wert passt nicht zu einem Parameter vom Typ %1</translation>
    </message>
    <message>
        <location filename="../src/commandline/PromptSession.cpp" line="547"/>
        <source>The answer needs a text</source>
        <translation>Die Antwort braucht einen Text</translation>
    </message>
</context>
<context>
    <name>KALDOR::VELT::Cs::UiLayoutEditor</name>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="241"/>
        <source>Customize Menus, Ribbon and Toolbars</source>
        <translation>Menüs, Menüband und Werkzeugleisten anpassen</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="249"/>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="252"/>
        <source>Filter the actions</source>
        <translation>Aktionen filtern</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="270"/>
        <source>Add →</source>
        <translation>Hinzufügen →</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="272"/>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="469"/>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="281"/>
        <source>Menus, ribbon and toolbars</source>
        <translation>Menüs, Menüband und Werkzeugleisten</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="286"/>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="286"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="300"/>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="302"/>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="304"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="308"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="312"/>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="314"/>
        <source>Submenu</source>
        <translation>Untermenü</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="316"/>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="318"/>
        <source>Ribbon Tab</source>
        <translation>Menüband-Registerkarte</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="320"/>
        <source>Ribbon Group</source>
        <translation>Menüband-Gruppe</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="323"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="325"/>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="587"/>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="327"/>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="329"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="331"/>
        <source>Makes the chosen container as shipped</source>
        <translation>Stellt den gewählten Container wie ausgeliefert her</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="332"/>
        <source>Reset All</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="416"/>
        <source>The first %1 actions are listed; type to find the others.</source>
        <translation>Die ersten %1 Aktionen sind aufgeführt; tippen Sie, um die anderen zu finden.</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="449"/>
        <source>, hidden</source>
        <translation>, ausgeblendet</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="480"/>
        <source>, not among the actions</source>
        <translation>, nicht unter den Aktionen</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="483"/>
        <source>, large</source>
        <translation>, groß</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="587"/>
        <source>Show</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="633"/>
        <source>Not added, as the container has them or holds no actions: %1</source>
        <translation>Nicht hinzugefügt, da der Container sie schon hat oder keine Aktionen aufnimmt: %1</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="648"/>
        <source>A separator is there already.</source>
        <translation>Dort ist schon eine Trennlinie.</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="734"/>
        <source>New Menu</source>
        <translation>Neues Menü</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="749"/>
        <source>New Toolbar</source>
        <translation>Neue Werkzeugleiste</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="752"/>
        <source>New Tab</source>
        <translation>Neue Registerkarte</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="754"/>
        <source>Ribbon</source>
        <translation>Menüband</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="762"/>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="847"/>
        <source>Changes that no longer apply: %1</source>
        <translation>Änderungen, die nicht mehr gelten: %1</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="916"/>
        <source>Cannot make the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../src/widgets/UiLayoutEditor.cpp" line="918"/>
        <source>Cannot save the changes to %1: %2</source>
        <translation>Die Änderungen können nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
</TS>
