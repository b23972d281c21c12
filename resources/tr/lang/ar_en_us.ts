<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>dB_Stuff</name>
</context>
<context>
    <name>Login</name>
    <message><source>Login</source><translation></translation></message>
    <message><source>Database</source><translation></translation></message>
    <message><source>Username</source><translation></translation></message>
    <message><source>Password</source><translation></translation></message>
    <message><source>Create User</source><translation></translation></message>
    <message><source>Delete User</source><translation></translation></message>
    <message><source>Change Password</source><translation></translation></message>
    <message><source>LOGIN</source><translation></translation></message>
    <message><source>...</source><translation>...</translation></message>
    <message><source>Error</source><translation></translation></message>
    <message><source>Current password</source><translation></translation></message>
    <message><source>Your current password in the password field is empty</source><translation></translation></message>
    <message><source>Wrong login password, please correct it</source><translation></translation></message>
    <message><source>Could not connect to database</source><translation></translation></message>
    <message><source>Couldn't open database file.</source><translation></translation></message>
    <message><source>Setting file does not exist in program folder and extraction failed, please reinstall</source><translation></translation></message>
    <message><source>Users file does not exist in program folder and extraction failed, please reinstall</source><translation></translation></message>
    <message><source>Couldn't create activity log table in users database, please check and restart the program </source><translation></translation></message>
    <message><source>Couldn't create Setting table in users database, please check and restart the program </source><translation></translation></message>
    <message><source>Couldn't create INFO table in users database, please check and restart the program </source><translation></translation></message>
    <message><source>Couldn't create USER table in users database, please check and restart the program </source><translation></translation></message>
    <message><source>New user name</source><translation></translation></message>
    <message><source>New password</source><translation></translation></message>
    <message><source>Confirm password</source><translation></translation></message>
    <message><source>OK</source><translation></translation></message>
    <message><source>Done</source><translation></translation></message>
    <message><source>Password can not be empty</source><translation></translation></message>
    <message><source>Password and password confirmation are not identical.</source><translation></translation></message>
    <message><source>Password changed sucessfully</source><translation></translation></message>
    <message><source>New user name can not be empty</source><translation></translation></message>
    <message><source>Already Exist</source><translation></translation></message>
    <message><source>Selected file already exists in the drop list</source><translation></translation></message>
</context>
<context>
    <name>Browse</name>
    <message><source>Select folder containing the database file - Users.dB  !</source><translation></translation></message>
    <message><source>Folders</source><translation></translation></message>
    <message><source>Database Files</source><translation></translation></message>
    <message><source>OK</source><translation></translation></message>
</context>
<context>
    <name>HarfixMain</name>
    <message><source>Harfix Start Menu</source><translation></translation></message>
    <message><source>Lessons</source><translation></translation></message>
    <message><source>Training</source><translation></translation></message>
    <message><source>Games</source><translation></translation></message>
    <message><source>Learn new lessons</source><translation></translation></message>
    <message><source>Keyboard training module</source><translation></translation></message>
    <message><source>Interactive typing training games</source><translation></translation></message>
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
