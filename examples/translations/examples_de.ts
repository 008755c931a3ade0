<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>ID_LINE</name>
        <message>
            <location filename="../actions/draw.vcui" line="8"/>
            <source>Line</source>
            <translation>Linie</translation>
        </message>
        <message>
            <location filename="../actions/draw.vcui" line="9"/>
            <source>&amp;Line</source>
            <translation>&amp;Linie</translation>
        </message>
        <message>
            <location filename="../actions/draw.vcui" line="12"/>
            <source>Draw a line</source>
            <translation>Eine Linie zeichnen</translation>
        </message>
        <message>
            <location filename="../actions/draw.vcui" line="14"/>
            <source>Draws straight line segments from point to point.</source>
            <translation>Zeichnet gerade Liniensegmente von Punkt zu Punkt.</translation>
        </message>
    </context>
    <context>
        <name>ID_POLYLINE</name>
        <message>
            <location filename="../actions/draw.vcui" line="20"/>
            <source>Polyline</source>
            <translation>Polylinie</translation>
        </message>
        <message>
            <location filename="../actions/draw.vcui" line="21"/>
            <source>&amp;Polyline</source>
            <translation>&amp;Polylinie</translation>
        </message>
        <message>
            <location filename="../actions/draw.vcui" line="24"/>
            <source>Draw a polyline</source>
            <translation>Eine Polylinie zeichnen</translation>
        </message>
        <message>
            <location filename="../actions/draw.vcui" line="26"/>
            <source>Draws one object made of connected segments.</source>
            <translation>Zeichnet ein Objekt aus verbundenen Segmenten.</translation>
        </message>
    </context>
    <context>
        <name>ID_RECTANGLE</name>
        <message>
            <location filename="../actions/draw.vcui" line="32"/>
            <source>Rectangle</source>
            <translation>Rechteck</translation>
        </message>
        <message>
            <location filename="../actions/draw.vcui" line="33"/>
            <source>&amp;Rectangle</source>
            <translation>&amp;Rechteck</translation>
        </message>
        <message>
            <location filename="../actions/draw.vcui" line="36"/>
            <source>Draw a rectangle</source>
            <translation>Ein Rechteck zeichnen</translation>
        </message>
        <message>
            <location filename="../actions/draw.vcui" line="38"/>
            <source>Draws a rectangle from two opposite corners.</source>
            <translation>Zeichnet ein Rechteck aus zwei gegenüberliegenden Ecken.</translation>
        </message>
    </context>
    <context>
        <name>ID_CIRCLE</name>
        <message>
            <location filename="../actions/draw.vcui" line="44"/>
            <source>Circle</source>
            <translation>Kreis</translation>
        </message>
        <message>
            <location filename="../actions/draw.vcui" line="45"/>
            <source>&amp;Circle</source>
            <translation>&amp;Kreis</translation>
        </message>
        <message>
            <location filename="../actions/draw.vcui" line="48"/>
            <source>Draw a circle</source>
            <translation>Einen Kreis zeichnen</translation>
        </message>
        <message>
            <location filename="../actions/draw.vcui" line="50"/>
            <source>Draws a circle from its center and radius.</source>
            <translation>Zeichnet einen Kreis aus Mittelpunkt und Radius.</translation>
        </message>
    </context>
    <context>
        <name>ID_ARC</name>
        <message>
            <location filename="../actions/draw.vcui" line="56"/>
            <source>Arc</source>
            <translation>Bogen</translation>
        </message>
        <message>
            <location filename="../actions/draw.vcui" line="57"/>
            <source>&amp;Arc</source>
            <translation>&amp;Bogen</translation>
        </message>
        <message>
            <location filename="../actions/draw.vcui" line="60"/>
            <source>Draw an arc</source>
            <translation>Einen Bogen zeichnen</translation>
        </message>
        <message>
            <location filename="../actions/draw.vcui" line="62"/>
            <source>Draws an arc through three points.</source>
            <translation>Zeichnet einen Bogen durch drei Punkte.</translation>
        </message>
    </context>
    <context>
        <name>ID_MOVE</name>
        <message>
            <location filename="../actions/modify.vcui" line="8"/>
            <source>Move</source>
            <translation>Schieben</translation>
        </message>
        <message>
            <location filename="../actions/modify.vcui" line="9"/>
            <source>&amp;Move</source>
            <translation>&amp;Schieben</translation>
        </message>
        <message>
            <location filename="../actions/modify.vcui" line="12"/>
            <source>Move objects</source>
            <translation>Objekte schieben</translation>
        </message>
        <message>
            <location filename="../actions/modify.vcui" line="14"/>
            <source>Moves the selected objects by a displacement.</source>
            <translation>Schiebt die gewählten Objekte um eine Verschiebung.</translation>
        </message>
    </context>
    <context>
        <name>ID_COPY</name>
        <message>
            <location filename="../actions/modify.vcui" line="20"/>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <location filename="../actions/modify.vcui" line="21"/>
            <source>&amp;Copy</source>
            <translation>&amp;Kopieren</translation>
        </message>
        <message>
            <location filename="../actions/modify.vcui" line="24"/>
            <source>Copy objects</source>
            <translation>Objekte kopieren</translation>
        </message>
        <message>
            <location filename="../actions/modify.vcui" line="26"/>
            <source>Copies the selected objects by a displacement.</source>
            <translation>Kopiert die gewählten Objekte um eine Verschiebung.</translation>
        </message>
    </context>
    <context>
        <name>ID_ROTATE</name>
        <message>
            <location filename="../actions/modify.vcui" line="32"/>
            <source>Rotate</source>
            <translation>Drehen</translation>
        </message>
        <message>
            <location filename="../actions/modify.vcui" line="33"/>
            <source>&amp;Rotate</source>
            <translation>&amp;Drehen</translation>
        </message>
        <message>
            <location filename="../actions/modify.vcui" line="36"/>
            <source>Rotate objects</source>
            <translation>Objekte drehen</translation>
        </message>
        <message>
            <location filename="../actions/modify.vcui" line="38"/>
            <source>Rotates the selected objects about a base point.</source>
            <translation>Dreht die gewählten Objekte um einen Basispunkt.</translation>
        </message>
    </context>
    <context>
        <name>ID_ERASE</name>
        <message>
            <location filename="../actions/modify.vcui" line="44"/>
            <source>Erase</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <location filename="../actions/modify.vcui" line="45"/>
            <source>&amp;Erase</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <location filename="../actions/modify.vcui" line="48"/>
            <source>Erase objects</source>
            <translation>Objekte löschen</translation>
        </message>
        <message>
            <location filename="../actions/modify.vcui" line="50"/>
            <source>Removes the selected objects from the drawing.</source>
            <translation>Entfernt die gewählten Objekte aus der Zeichnung.</translation>
        </message>
    </context>
    <context>
        <name>ID_GRID</name>
        <message>
            <location filename="../actions/view.vcui" line="8"/>
            <source>Grid</source>
            <translation>Raster</translation>
        </message>
        <message>
            <location filename="../actions/view.vcui" line="9"/>
            <source>&amp;Grid</source>
            <translation>&amp;Raster</translation>
        </message>
        <message>
            <location filename="../actions/view.vcui" line="12"/>
            <source>Show the grid</source>
            <translation>Raster anzeigen</translation>
        </message>
        <message>
            <location filename="../actions/view.vcui" line="14"/>
            <source>Shows or hides the drawing grid.</source>
            <translation>Zeigt oder verbirgt das Zeichenraster.</translation>
        </message>
    </context>
    <context>
        <name>ID_SNAP</name>
        <message>
            <location filename="../actions/view.vcui" line="22"/>
            <source>Snap</source>
            <translation>Fang</translation>
        </message>
        <message>
            <location filename="../actions/view.vcui" line="23"/>
            <source>&amp;Snap</source>
            <translation>&amp;Fang</translation>
        </message>
        <message>
            <location filename="../actions/view.vcui" line="26"/>
            <source>Snap to objects</source>
            <translation>Objektfang</translation>
        </message>
        <message>
            <location filename="../actions/view.vcui" line="28"/>
            <source>Turns object snapping on or off.</source>
            <translation>Schaltet den Objektfang ein oder aus.</translation>
        </message>
    </context>
    <context>
        <name>ID_ORTHO</name>
        <message>
            <location filename="../actions/view.vcui" line="36"/>
            <source>Ortho</source>
            <translation>Ortho</translation>
        </message>
        <message>
            <location filename="../actions/view.vcui" line="37"/>
            <source>&amp;Orthogonal</source>
            <translation>&amp;Orthogonal</translation>
        </message>
        <message>
            <location filename="../actions/view.vcui" line="40"/>
            <source>Orthogonal mode</source>
            <translation>Orthogonalmodus</translation>
        </message>
        <message>
            <location filename="../actions/view.vcui" line="42"/>
            <source>Keeps the cursor on horizontal and vertical lines.</source>
            <translation>Hält den Cursor auf waagerechten und senkrechten Linien.</translation>
        </message>
    </context>
    <context>
        <name>ID_ZOOM_EXTENTS</name>
        <message>
            <location filename="../actions/view.vcui" line="48"/>
            <source>Extents</source>
            <translation>Grenzen</translation>
        </message>
        <message>
            <location filename="../actions/view.vcui" line="49"/>
            <source>Zoom &amp;Extents</source>
            <translation>Zoom &amp;Grenzen</translation>
        </message>
        <message>
            <location filename="../actions/view.vcui" line="52"/>
            <source>Zoom to the drawing extents</source>
            <translation>Auf die Zeichnungsgrenzen zoomen</translation>
        </message>
        <message>
            <location filename="../actions/view.vcui" line="54"/>
            <source>Fits the whole drawing into the view.</source>
            <translation>Passt die ganze Zeichnung in die Ansicht ein.</translation>
        </message>
    </context>
    <context>
        <name>ID_LAYER</name>
        <message>
            <location filename="../actions/view.vcui" line="60"/>
            <source>Layer</source>
            <translation>Ebene</translation>
        </message>
        <message>
            <location filename="../actions/view.vcui" line="61"/>
            <source>Current &amp;Layer</source>
            <translation>Aktuelle &amp;Ebene</translation>
        </message>
        <message>
            <location filename="../actions/view.vcui" line="64"/>
            <source>Current layer</source>
            <translation>Aktuelle Ebene</translation>
        </message>
        <message>
            <location filename="../actions/view.vcui" line="66"/>
            <source>Chooses the layer new objects are drawn on.</source>
            <translation>Wählt die Ebene, auf der neue Objekte gezeichnet werden.</translation>
        </message>
    </context>
    <context>
        <name>commands</name>
        <message>
            <location filename="../templates/circle.tcmd" line="7"/>
            <source>circle</source>
            <translation>kreis</translation>
        </message>
        <message>
            <location filename="../templates/circle.tcmd" line="30"/>
            <source>arc</source>
            <translation>bogen</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="8"/>
            <source>line</source>
            <translation>linie</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="34"/>
            <source>polyline</source>
            <translation>polylinie</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="64"/>
            <source>rectangle</source>
            <translation>rechteck</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="5"/>
            <source>move</source>
            <translation>schieben</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="24"/>
            <source>copy</source>
            <translation>kopieren</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="42"/>
            <source>rotate</source>
            <translation>drehen</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="59"/>
            <source>erase</source>
            <translation>löschen</translation>
        </message>
        <message>
            <location filename="../templates/view.tcmd" line="6"/>
            <source>zoom</source>
            <translation>zoomen</translation>
        </message>
        <message>
            <location filename="../templates/view.tcmd" line="27"/>
            <source>layer</source>
            <translation>ebene</translation>
        </message>
        <message>
            <location filename="../templates/view.tcmd" line="38"/>
            <source>grid</source>
            <translation>raster</translation>
        </message>
        <message>
            <location filename="../templates/view.tcmd" line="49"/>
            <source>snap</source>
            <translation>fang</translation>
        </message>
    </context>
    <context>
        <name>circle</name>
        <message>
            <location filename="../templates/circle.tcmd" line="14"/>
            <source>Center</source>
            <translation>Mittelpunkt</translation>
        </message>
        <message>
            <location filename="../templates/circle.tcmd" line="15"/>
            <source>Specify the center point</source>
            <translation>Mittelpunkt angeben</translation>
        </message>
        <message>
            <location filename="../templates/circle.tcmd" line="20"/>
            <source>Radius</source>
            <translation>Radius</translation>
        </message>
        <message>
            <location filename="../templates/circle.tcmd" line="21"/>
            <source>Specify the radius</source>
            <translation>Radius angeben</translation>
        </message>
        <message>
            <location filename="../templates/circle.tcmd" line="22"/>
            <source>%.3f</source>
            <translation>%.3f</translation>
        </message>
    </context>
    <context>
        <name>arc</name>
        <message>
            <location filename="../templates/circle.tcmd" line="36"/>
            <source>Start point</source>
            <translation>Startpunkt</translation>
        </message>
        <message>
            <location filename="../templates/circle.tcmd" line="37"/>
            <source>Specify the start point</source>
            <translation>Startpunkt angeben</translation>
        </message>
        <message>
            <location filename="../templates/circle.tcmd" line="39"/>
            <source>Second point</source>
            <translation>Zweiter Punkt</translation>
        </message>
        <message>
            <location filename="../templates/circle.tcmd" line="40"/>
            <source>Specify the second point</source>
            <translation>Zweiten Punkt angeben</translation>
        </message>
        <message>
            <location filename="../templates/circle.tcmd" line="42"/>
            <source>End point</source>
            <translation>Endpunkt</translation>
        </message>
        <message>
            <location filename="../templates/circle.tcmd" line="43"/>
            <source>Specify the end point</source>
            <translation>Endpunkt angeben</translation>
        </message>
    </context>
    <context>
        <name>line</name>
        <message>
            <location filename="../templates/draw.tcmd" line="16"/>
            <source>Start point</source>
            <translation>Startpunkt</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="17"/>
            <source>Specify the start point</source>
            <translation>Startpunkt angeben</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="24"/>
            <source>End point</source>
            <translation>Endpunkt</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="25"/>
            <source>Specify the next point</source>
            <translation>Nächsten Punkt angeben</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="27"/>
            <source>Close|Undo</source>
            <translation>Schließen|Zurück</translation>
        </message>
    </context>
    <context>
        <name>polyline</name>
        <message>
            <location filename="../templates/draw.tcmd" line="41"/>
            <source>Start point</source>
            <translation>Startpunkt</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="42"/>
            <source>Specify the start point</source>
            <translation>Startpunkt angeben</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="47"/>
            <source>Width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="48"/>
            <source>Specify the width</source>
            <translation>Breite angeben</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="49"/>
            <source>%.2f</source>
            <translation>%.2f</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="55"/>
            <source>Next point</source>
            <translation>Nächster Punkt</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="56"/>
            <source>Specify the next point</source>
            <translation>Nächsten Punkt angeben</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="58"/>
            <source>Close|Undo</source>
            <translation>Schließen|Zurück</translation>
        </message>
    </context>
    <context>
        <name>rectangle</name>
        <message>
            <location filename="../templates/draw.tcmd" line="71"/>
            <source>First corner</source>
            <translation>Erste Ecke</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="72"/>
            <source>Specify the first corner</source>
            <translation>Erste Ecke angeben</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="75"/>
            <source>Opposite corner</source>
            <translation>Gegenüberliegende Ecke</translation>
        </message>
        <message>
            <location filename="../templates/draw.tcmd" line="76"/>
            <source>Specify the opposite corner</source>
            <translation>Gegenüberliegende Ecke angeben</translation>
        </message>
    </context>
    <context>
        <name>move</name>
        <message>
            <location filename="../templates/modify.tcmd" line="11"/>
            <source>Objects</source>
            <translation>Objekte</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="12"/>
            <source>Select the objects to move</source>
            <translation>Zu schiebende Objekte wählen</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="16"/>
            <source>Base point</source>
            <translation>Basispunkt</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="17"/>
            <source>Specify the base point</source>
            <translation>Basispunkt angeben</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="19"/>
            <source>Destination</source>
            <translation>Ziel</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="20"/>
            <source>Specify the destination point</source>
            <translation>Zielpunkt angeben</translation>
        </message>
    </context>
    <context>
        <name>copy</name>
        <message>
            <location filename="../templates/modify.tcmd" line="30"/>
            <source>Objects</source>
            <translation>Objekte</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="31"/>
            <source>Select the objects to copy</source>
            <translation>Zu kopierende Objekte wählen</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="33"/>
            <source>Base point</source>
            <translation>Basispunkt</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="34"/>
            <source>Specify the base point</source>
            <translation>Basispunkt angeben</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="36"/>
            <source>Destination</source>
            <translation>Ziel</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="37"/>
            <source>Specify the destination point</source>
            <translation>Zielpunkt angeben</translation>
        </message>
    </context>
    <context>
        <name>rotate</name>
        <message>
            <location filename="../templates/modify.tcmd" line="47"/>
            <source>Objects</source>
            <translation>Objekte</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="48"/>
            <source>Select the objects to rotate</source>
            <translation>Zu drehende Objekte wählen</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="50"/>
            <source>Base point</source>
            <translation>Basispunkt</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="51"/>
            <source>Specify the base point</source>
            <translation>Basispunkt angeben</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="53"/>
            <source>Angle</source>
            <translation>Winkel</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="54"/>
            <source>Specify the rotation angle</source>
            <translation>Drehwinkel angeben</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="55"/>
            <source>%.1f</source>
            <translation>%.1f</translation>
        </message>
    </context>
    <context>
        <name>erase</name>
        <message>
            <location filename="../templates/modify.tcmd" line="65"/>
            <source>Objects</source>
            <translation>Objekte</translation>
        </message>
        <message>
            <location filename="../templates/modify.tcmd" line="66"/>
            <source>Select the objects to erase</source>
            <translation>Zu löschende Objekte wählen</translation>
        </message>
    </context>
    <context>
        <name>zoom</name>
        <message>
            <location filename="../templates/view.tcmd" line="14"/>
            <source>Zoom mode</source>
            <translation>Zoommodus</translation>
        </message>
        <message>
            <location filename="../templates/view.tcmd" line="15"/>
            <source>Choose the zoom mode</source>
            <translation>Zoommodus wählen</translation>
        </message>
        <message>
            <location filename="../templates/view.tcmd" line="19"/>
            <source>First corner</source>
            <translation>Erste Ecke</translation>
        </message>
        <message>
            <location filename="../templates/view.tcmd" line="20"/>
            <source>Specify the first corner</source>
            <translation>Erste Ecke angeben</translation>
        </message>
        <message>
            <location filename="../templates/view.tcmd" line="22"/>
            <source>Opposite corner</source>
            <translation>Gegenüberliegende Ecke</translation>
        </message>
        <message>
            <location filename="../templates/view.tcmd" line="23"/>
            <source>Specify the opposite corner</source>
            <translation>Gegenüberliegende Ecke angeben</translation>
        </message>
        <message>
            <location filename="../templates/view.tcmd" line="16"/>
            <source>extents|window</source>
            <translation>grenzen|fenster</translation>
        </message>
    </context>
    <context>
        <name>layer</name>
        <message>
            <location filename="../templates/view.tcmd" line="32"/>
            <source>Layer name</source>
            <translation>Ebenenname</translation>
        </message>
        <message>
            <location filename="../templates/view.tcmd" line="33"/>
            <source>Enter the layer name</source>
            <translation>Ebenennamen eingeben</translation>
        </message>
    </context>
    <context>
        <name>grid</name>
        <message>
            <location filename="../templates/view.tcmd" line="43"/>
            <source>Spacing</source>
            <translation>Abstand</translation>
        </message>
        <message>
            <location filename="../templates/view.tcmd" line="44"/>
            <source>Specify the grid spacing</source>
            <translation>Rasterabstand angeben</translation>
        </message>
        <message>
            <location filename="../templates/view.tcmd" line="45"/>
            <source>%g</source>
            <translation>%g</translation>
        </message>
    </context>
    <context>
        <name>snap</name>
        <message>
            <location filename="../templates/view.tcmd" line="54"/>
            <source>Snap modes</source>
            <translation>Fangmodi</translation>
        </message>
        <message>
            <location filename="../templates/view.tcmd" line="55"/>
            <source>Choose the snap modes</source>
            <translation>Fangmodi wählen</translation>
        </message>
        <message>
            <location filename="../templates/view.tcmd" line="56"/>
            <source>end|mid|center|intersection</source>
            <translation>endpunkt|mitte|zentrum|schnittpunkt</translation>
        </message>
    </context>
    <context>
        <name>csdemo</name>
        <message>
            <location filename="../layout/csdemo.vlayout" line="6"/>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="7"/>
            <source>&amp;Edit</source>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="11"/>
            <source>&amp;Draw</source>
            <translation>&amp;Zeichnen</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="19"/>
            <source>&amp;Modify</source>
            <translation>&amp;Ändern</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="26"/>
            <source>&amp;View</source>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="29"/>
            <source>Drawing &amp;Aids</source>
            <translation>&amp;Zeichenhilfen</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="38"/>
            <source>Home</source>
            <translation>Start</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="39"/>
            <source>Draw</source>
            <translation>Zeichnen</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="44"/>
            <source>Modify</source>
            <translation>Ändern</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="51"/>
            <source>Lines</source>
            <translation>Linien</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="55"/>
            <source>Shapes</source>
            <translation>Formen</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="62"/>
            <source>Transform</source>
            <translation>Umformen</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="67"/>
            <source>Erase</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="71"/>
            <source>View</source>
            <translation>Ansicht</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="72"/>
            <source>Aids</source>
            <translation>Hilfen</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="77"/>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <location filename="../layout/csdemo.vlayout" line="83"/>
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
    </context>
</TS>
