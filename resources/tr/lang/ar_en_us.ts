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
    <message><source>key_R1_1</source><translation>ذ</translation></message>
    <message><source>Shift_R1_1</source><translation>ّ</translation></message>
    <message><source>key_R1_2</source><translation>1</translation></message>
    <message><source>Shift_R1_2</source><translation>!</translation></message>
    <message><source>key_R1_3</source><translation>2</translation></message>
    <message><source>Shift_R1_3</source><translation>@</translation></message>
    <message><source>key_R1_4</source><translation>3</translation></message>
    <message><source>Shift_R1_4</source><translation>#</translation></message>
    <message><source>key_R1_5</source><translation>4</translation></message>
    <message><source>Shift_R1_5</source><translation>$</translation></message>
    <message><source>key_R1_6</source><translation>5</translation></message>
    <message><source>Shift_R1_6</source><translation>٪</translation></message>
    <message><source>key_R1_7</source><translation>6</translation></message>
    <message><source>Shift_R1_7</source><translation>^</translation></message>
    <message><source>key_R1_8</source><translation>7</translation></message>
    <message><source>Shift_R1_8</source><translation>&amp;&amp;</translation></message>
    <message><source>key_R1_9</source><translation>8</translation></message>
    <message><source>Shift_R1_9</source><translation>*</translation></message>
    <message><source>key_R1_10</source><translation>9</translation></message>
    <message><source>Shift_R1_10</source><translation>)</translation></message>
    <message><source>key_R1_11</source><translation>0</translation></message>
    <message><source>Shift_R1_11</source><translation>(</translation></message>
    <message><source>key_R1_12</source><translation>-</translation></message>
    <message><source>Shift_R1_12</source><translation>ـ</translation></message>
    <message><source>key_R1_13</source><translation>=</translation></message>
    <message><source>Shift_R1_13</source><translation>+</translation></message>
    <message><source>key_R2_1</source><translation>ض</translation></message>
    <message><source>Shift_R2_1</source><translation>َ</translation></message>
    <message><source>key_R2_2</source><translation>ص</translation></message>
    <message><source>Shift_R2_2</source><translation>ً</translation></message>
    <message><source>key_R2_3</source><translation>ث</translation></message>
    <message><source>Shift_R2_3</source><translation>ُ</translation></message>
    <message><source>key_R2_4</source><translation>ق</translation></message>
    <message><source>Shift_R2_4</source><translation>ٌ</translation></message>
    <message><source>key_R2_5</source><translation>ف</translation></message>
    <message><source>Shift_R2_5</source><translation>ل</translation></message>
    <message><source>key_R2_6</source><translation>غ</translation></message>
    <message><source>Shift_R2_6</source><translation>إ</translation></message>
    <message><source>key_R2_7</source><translation>ع</translation></message>
    <message><source>Shift_R2_7</source><translation>‘</translation></message>
    <message><source>key_R2_8</source><translation>ه</translation></message>
    <message><source>Shift_R2_8</source><translation>÷</translation></message>
    <message><source>key_R2_9</source><translation>خ</translation></message>
    <message><source>Shift_R2_9</source><translation>×</translation></message>
    <message><source>key_R2_10</source><translation>ح</translation></message>
    <message><source>Shift_R2_10</source><translation>؛</translation></message>
    <message><source>key_R2_11</source><translation>ج</translation></message>
    <message><source>Shift_R2_11</source><translation>&lt;</translation></message>
    <message><source>key_R2_12</source><translation>د</translation></message>
    <message><source>Shift_R2_12</source><translation>&gt;</translation></message>
    <message><source>key_R3_1</source><translation>ش</translation></message>
    <message><source>Shift_R3_1</source><translation>ِ</translation></message>
    <message><source>key_R3_2</source><translation>س</translation></message>
    <message><source>Shift_R3_2</source><translation>ٍ</translation></message>
    <message><source>key_R3_3</source><translation>ي</translation></message>
    <message><source>Shift_R3_3</source><translation>]</translation></message>
    <message><source>key_R3_4</source><translation>ب</translation></message>
    <message><source>Shift_R3_4</source><translation>[</translation></message>
    <message><source>key_R3_5</source><translation>ل</translation></message>
    <message><source>Shift_R3_5</source><translation>ل</translation></message>
    <message><source>key_R3_6</source><translation>ا</translation></message>
    <message><source>Shift_R3_6</source><translation>أ</translation></message>
    <message><source>key_R3_7</source><translation>ت</translation></message>
    <message><source>Shift_R3_7</source><translation>ـ</translation></message>
    <message><source>key_R3_8</source><translation>ن</translation></message>
    <message><source>Shift_R3_8</source><translation>،</translation></message>
    <message><source>key_R3_9</source><translation>م</translation></message>
    <message><source>Shift_R3_9</source><translation>/</translation></message>
    <message><source>key_R3_10</source><translation>ك</translation></message>
    <message><source>Shift_R3_10</source><translation>:</translation></message>
    <message><source>key_R3_11</source><translation>ط</translation></message>
    <message><source>Shift_R3_11</source><translation>&quot;</translation></message>
    <message><source>key_R3_12</source><translation>\</translation></message>
    <message><source>Shift_R3_12</source><translation>|</translation></message>
    <message><source>key_R4_1</source><translation>٫</translation></message>
    <message><source>Shift_R4_1</source><translation>٬</translation></message>
    <message><source>key_R4_2</source><translation>ئ</translation></message>
    <message><source>Shift_R4_2</source><translation>~</translation></message>
    <message><source>key_R4_3</source><translation>ء</translation></message>
    <message><source>Shift_R4_3</source><translation>ْ</translation></message>
    <message><source>key_R4_4</source><translation>ؤ</translation></message>
    <message><source>Shift_R4_4</source><translation>}</translation></message>
    <message><source>key_R4_5</source><translation>ر</translation></message>
    <message><source>Shift_R4_5</source><translation>{</translation></message>
    <message><source>key_R4_6</source><translation>لا</translation></message>
    <message><source>Shift_R4_6</source><translation>لا</translation></message>
    <message><source>key_R4_7</source><translation>ى</translation></message>
    <message><source>Shift_R4_7</source><translation>آ</translation></message>
    <message><source>key_R4_8</source><translation>ة</translation></message>
    <message><source>Shift_R4_8</source><translation>’</translation></message>
    <message><source>key_R4_9</source><translation>و</translation></message>
    <message><source>Shift_R4_9</source><translation>,</translation></message>
    <message><source>key_R4_10</source><translation>ز</translation></message>
    <message><source>Shift_R4_10</source><translation>.</translation></message>
    <message><source>key_R4_11</source><translation>ظ</translation></message>
    <message><source>Shift_R4_11</source><translation>؟</translation></message>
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
    <message><source>Form</source><translation></translation></message>
    <message><source>Score</source><translation></translation></message>
    <message><source>0</source><translation>0</translation></message>
    <message><source>Level</source><translation></translation></message>
    <message><source>1</source><translation></translation></message>
    <message><source>Hit Rate</source><translation></translation></message>
    <message><source>%</source><translation>%</translation></message>
</context>
</TS>
