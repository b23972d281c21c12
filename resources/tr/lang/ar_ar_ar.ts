<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en_US">
<context>
    <name>dB_Stuff</name>
</context>
<context>
    <name>Login</name>
</context>
<context>
    <name>Browse</name>
</context>
<context>
    <name>HarfixMain</name>
</context>
<context>
    <name>KeyBoardMap</name>
</context>
<context>
    <name>HandView</name>
</context>
<context>
    <name>practising</name>
</context>
<context>
    <name>Lessons</name>
</context>
<context>
    <name>GameSelectionWindow</name>
</context>
<context>
    <name>game1</name>
</context>
<context>
    <name>GamespaceWindow</name>
</context>
</TS>
