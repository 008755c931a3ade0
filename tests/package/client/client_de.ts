<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ID_HELLO</name>
    <message>
        <source>&amp;Hello</source>
        <translation>&amp;Hallo</translation>
    </message>
</context>
</TS>
