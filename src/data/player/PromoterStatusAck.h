#pragma once
// 4528: a listed player's promoter flags, read by every state that shows players (the room, the
// shop) into that player's record.
class CMsg;

// Reads {string name, u8, u8} from the message's start: when the name has a record, the first
// byte becomes its third promoter flag (`m_listByte2`, may apply as a trainee) and the second its
// first (`m_promoterState`, is a trainee). False (logged) for a body cut short or a name longer
// than a record's; an unknown name changes nothing.
bool ReadPromoterStatusAck(CMsg& msg);
