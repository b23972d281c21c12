<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>dB_Stuff</name>
    <message><source>Error</source><translation></translation></message>
    <message><source>Couldn't open database file  </source><translation></translation></message>
    <message><source>Couldn't open users database file.</source><translation></translation></message>
    <message><source>Couldn't open the database file.</source><translation></translation></message>
    <message><source>database file version does not match</source><translation></translation></message>
    <message><source>Username already exists</source><translation></translation></message>
    <message><source>Done</source><translation></translation></message>
    <message><source>New username has been created</source><translation></translation></message>
    <message><source>Suceed</source><translation>Succeed</translation></message>
    <message><source>Username removed successfully</source><translation></translation></message>
    <message><source>False password</source><translation></translation></message>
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
